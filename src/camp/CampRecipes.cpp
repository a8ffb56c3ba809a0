/*
 * Loads the recipe file into two lookup tables and refuses the whole file at the first fault, so a
 * caller gets complete tables or none. LoadNamed turns a name into a path and reads it, Parse
 * checks crafts before upgrades, and ReadResources checks the resource lists of both. Faults in
 * the content go through one Checker, which is given the file name and the caller's error text.
 */
#include "camp/CampRecipes.h"

#include <set>

#include "platform/Engine.h"
#include "platform/Json.h"

using nlohmann::json;
using Kind = PersonResources::AvailibleResources;

namespace {

using Checker = platform::DataFault;

// Compares names exactly, so a different letter case finds nothing and the row is refused.
std::optional<Kind> KindNamed(const std::string& name) {
    for (int i = 0; i < PersonResources::KindCount; ++i)
        if (PersonResources::Name(static_cast<Kind>(i)) == name) return static_cast<Kind>(i);
    return std::nullopt;
}

// [["Wood", 2], ["Rope", 1]]: the kinds in the order the windows show them.
bool ReadResources(const json& j, const std::string& field, Checker& c,
                   std::vector<Crafting_::RequiredResources::Resource>& out) {
    // A missing field arrives here from Parse as a null value and is refused with the same message
    // as an empty list.
    if (!j.is_array() || j.empty()) return c.Fail(field, "expected a non-empty list of [kind, count]");
    std::set<int> seen;
    for (size_t i = 0; i < j.size(); ++i) {
        std::string f = field + "[" + std::to_string(i) + "]";
        const json& row = j[i];
        if (!row.is_array() || row.size() != 2 || !row[0].is_string() || !row[1].is_number_integer())
            return c.Fail(f, "expected [kind, count]");
        auto kind = KindNamed(row[0].get<std::string>());
        if (!kind) return c.Fail(f, "no inventory kind \"" + row[0].get<std::string>() + "\"");
        if (*kind == Kind::Crystals) return c.Fail(f, "crystals are not a recipe resource");
        // Read wide and range-checked before the cast, so 5000000000 is refused instead of being
        // narrowed to some other int.
        long long n = row[1].get<long long>();
        if (n < 1 || n > 999) return c.Fail(f, "count must be 1 to 999");
        // insert reports false in second for a kind already seen, so ["Wood", 2] followed by
        // ["Wood", 1] fails instead of adding up to 3.
        if (!seen.insert(static_cast<int>(*kind)).second) return c.Fail(f, "kind listed twice");
        out.push_back({*kind, static_cast<int>(n)});
    }
    return true;
}

}  // namespace

std::optional<CampRecipes> CampRecipes::LoadNamed(const std::string& name, std::string& error) {
    // The name is pasted into a path: "recipes" reads camp/recipes.json under the assets folder,
    // while "../recipes" is refused before a file is opened.
    if (name.empty() || name.find('/') != std::string::npos || name.find("..") != std::string::npos) {
        error = "camp recipes \"" + name + "\": not a file name";
        return std::nullopt;
    }
    std::string path = platform::Engine::Get().AssetsDir() + "/camp/" + name + ".json";
    auto doc = platform::LoadJsonFile(path, &error);
    if (!doc) {
        if (error.empty()) error = path + ": cannot read the recipes";
        return std::nullopt;
    }
    return Parse(*doc, path, error);
}

std::optional<CampRecipes> CampRecipes::Parse(const json& doc, const std::string& file, std::string& error) {
    Checker c{file, error};
    CampRecipes r;
    // The comma operator runs Fail for its message and then yields nullopt as the result, a
    // pattern repeated below.
    if (!doc.is_object()) return c.Fail("(document)", "expected an object"), std::nullopt;
    const json* crafts = doc.contains("crafts") ? &doc["crafts"] : nullptr;
    if (!crafts || !crafts->is_array()) return c.Fail("crafts", "expected a list of recipes"), std::nullopt;
    std::set<int> types;
    for (size_t i = 0; i < crafts->size(); ++i) {
        std::string f = "crafts[" + std::to_string(i) + "]";
        const json& e = (*crafts)[i];
        Crafting_::RequiredResources row;
        // The tests run left to right, so e["type"] is read only when the row is an object that
        // has such a key.
        std::string type = e.is_object() && e.contains("type") && e["type"].is_string() ? e["type"].get<std::string>() : "";
        bool known = false;
        for (int t = 0; t < Crafting_::CraftTypeCount; ++t)
            if (Crafting_::Info(static_cast<Crafting_::CraftType>(t))->name == type) {
                row.craftType = static_cast<Crafting_::CraftType>(t);
                known = true;
            }
        if (!known) return c.Fail(f + ".type", "no craft type \"" + type + "\""), std::nullopt;
        if (!types.insert(static_cast<int>(row.craftType)).second)
            return c.Fail(f + ".type", "\"" + type + "\" has a recipe already"), std::nullopt;
        if (!ReadResources(e.value("resources", json()), f + ".resources", c, row.requiredResources)) return std::nullopt;
        r.crafts.push_back(std::move(row));
    }
    // Rows for other craft types may be absent, but a table without these three builds is refused
    // as a whole.
    for (auto needed : {Crafting_::CraftType::Bonfire, Crafting_::CraftType::Canopy, Crafting_::CraftType::Abatis})
        if (!types.count(static_cast<int>(needed)))
            return c.Fail("crafts", "the build \"" + std::string(Crafting_::Info(needed)->name) + "\" needs a recipe"),
                   std::nullopt;

    const json* ups = doc.contains("upgrades") ? &doc["upgrades"] : nullptr;
    if (!ups || !ups->is_array()) return c.Fail("upgrades", "expected a list of upgrades"), std::nullopt;
    std::set<int> objects;
    for (size_t i = 0; i < ups->size(); ++i) {
        std::string f = "upgrades[" + std::to_string(i) + "]";
        const json& e = (*ups)[i];
        Modification_::RequiredResources row;
        std::string type = e.is_object() && e.contains("type") && e["type"].is_string() ? e["type"].get<std::string>() : "";
        bool known = false;
        for (int t = 0; t < Modification_::ModificateTypeCount; ++t)
            if (Modification_::Name(static_cast<Modification_::ModificateType>(t)) == type) {
                row.modificateType = static_cast<Modification_::ModificateType>(t);
                known = true;
            }
        if (!known) return c.Fail(f + ".type", "no upgradable object \"" + type + "\""), std::nullopt;
        if (!objects.insert(static_cast<int>(row.modificateType)).second)
            return c.Fail(f + ".type", "\"" + type + "\" has upgrades already"), std::nullopt;
        // One slot more than the highest level lets the target level be the index: with levels 1
        // and 2 there are three slots, and slot 0 stays empty.
        row.resourcesForLevels.resize(Modification_::Item::MaxLevel + 1);
        for (int level = 1; level <= Modification_::Item::MaxLevel; ++level) {
            std::string key = "level" + std::to_string(level);
            // A missing level turns into null and fails in ReadResources, so no upgrade row is
            // kept with a gap.
            if (!ReadResources(e.value(key, json()), f + "." + key, c, row.resourcesForLevels[size_t(level)].requiredResources))
                return std::nullopt;
        }
        r.upgrades.push_back(std::move(row));
    }
    return r;
}

// Scans to the end without stopping, so the last match wins. The pointer leads into crafts and
// must not be kept once that vector is changed or destroyed.
const Crafting_::RequiredResources* CampRecipes::Craft(Crafting_::CraftType type) const {
    const Crafting_::RequiredResources* found = nullptr;
    for (auto& row : crafts)
        if (row.craftType == type) found = &row;
    return found;
}

const Modification_::RequiredResources* CampRecipes::Upgrade(Modification_::ModificateType type) const {
    const Modification_::RequiredResources* found = nullptr;
    for (auto& row : upgrades)
        if (row.modificateType == type) found = &row;
    return found;
}

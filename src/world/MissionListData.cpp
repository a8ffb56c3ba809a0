/*
 * Turns a mission JSON document into a Tasks::MissionList, or into an error text and no list at
 * all. LoadAsset checks the path and loads the document, Parse walks its missions, and ReadMission
 * fills one mission with the small Read helpers. A helper returns true when the value is read, or
 * when an optional key is absent and the field keeps its default; a fault goes to the shared
 * Reader with the JSON path of the field. The first fault stops the whole load, so a caller does
 * not get part of a list.
 */
#include "world/MissionListData.h"

#include <algorithm>
#include <set>

#include "platform/Engine.h"
#include "platform/Json.h"

using Kind = PersonResources::AvailibleResources;
using json = nlohmann::json;

namespace {

using Reader = platform::DataFault;

// Tries the values 0 to count - 1 by their names, so E must number its values from 0 without gaps.
// An absent key succeeds and leaves out as it was.
template <class E, class NameOf>
bool ReadEnum(Reader& r, const json& m, const char* key, const std::string& where, int count, NameOf name, E& out) {
    if (!m.contains(key)) return true;
    const json& v = m[key];
    if (!v.is_string()) return r.Fail(where + "." + key, "expected a name");
    for (int i = 0; i < count; ++i)
        if (name(static_cast<E>(i)) == v.get<std::string>()) {
            out = static_cast<E>(i);
            return true;
        }
    return r.Fail(where + "." + key, "unknown name \"" + v.get<std::string>() + "\"");
}

bool ReadKind(Reader& r, const json& e, const std::string& where, Kind& out, bool itemOnly) {
    if (!e.is_object() || !e.contains("kind") || !e["kind"].is_string())
        return r.Fail(where + ".kind", "expected an inventory kind");
    for (int i = 0; i < PersonResources::KindCount; ++i)
        if (PersonResources::Name(static_cast<Kind>(i)) == e["kind"].get<std::string>()) {
            out = static_cast<Kind>(i);
            if (itemOnly && !PersonResources::IsItem(out)) return r.Fail(where + ".kind", "not an item kind");
            return true;
        }
    return r.Fail(where + ".kind", "unknown inventory kind \"" + e["kind"].get<std::string>() + "\"");
}

bool ReadCount(Reader& r, const json& e, const char* key, const std::string& where, int& out) {
    // The range is tested as long long before the value narrows to int, so 3000000000 is refused
    // instead of turning into some other number. 5.0 is refused too, as the JSON library holds it
    // as a float.
    if (!e.contains(key) || !e[key].is_number_integer() || e[key].get<long long>() <= 0 ||
        e[key].get<long long>() > 1000000)
        return r.Fail(where + "." + key, "expected a whole number above 0");
    out = e[key].get<int>();
    return true;
}

// Goal entries carry a total; reward entries an amount.
template <class Entry>
bool ReadEntries(Reader& r, const json& m, const char* key, const std::string& where, bool itemOnly, bool reward,
                 std::vector<Entry>& out) {
    if (!m.contains(key)) return true;
    if (!m[key].is_array()) return r.Fail(where + "." + key, "expected a list");
    for (size_t i = 0; i < m[key].size(); ++i) {
        std::string at = where + "." + key + "[" + std::to_string(i) + "]";
        const json& e = m[key][i];
        Kind kind{};
        int n = 0;
        if (!ReadKind(r, e, at, kind, itemOnly) || !ReadCount(r, e, reward ? "amount" : "total", at, n)) return false;
        Entry entry;
        // The two entry types name their fields differently, so the branch is chosen at compile
        // time and the other one is not instantiated. A goal with total 20 gets 20 as both amount
        // and maximum; a reward of 20 gets amount 20 and maximum 0.
        if constexpr (std::is_same_v<Entry, Tasks::KeyValueStruct>) {
            entry.ResourceType = kind;
            entry.AmountOfResources = n;
            entry.MaxOfResources = reward ? 0 : n;
        } else {
            entry.ItemType = kind;
            entry.AmountOfItems = n;
            entry.MaxOfItems = reward ? 0 : n;
        }
        out.push_back(entry);
    }
    return true;
}

bool ReadText(Reader& r, const json& m, const char* key, const std::string& where, std::string& out) {
    if (!m.contains(key)) return true;
    if (!m[key].is_string()) return r.Fail(where + "." + key, "expected a text");
    out = m[key].get<std::string>();
    return true;
}

bool Has(const Tasks::MissionStruct& m, Tasks::MissionsType t) {
    return std::find(m.Type.begin(), m.Type.end(), t) != m.Type.end();
}

bool ReadMission(Reader& r, const json& m, const std::string& where, Tasks::MissionStruct& out) {
    using T = Tasks::MissionsType;
    if (!m.is_object()) return r.Fail(where, "expected a mission record");
    if (!ReadText(r, m, "Name", where, out.Name) || !ReadText(r, m, "Description", where, out.Description) ||
        !ReadText(r, m, "FinishName", where, out.FinishName) || !ReadText(r, m, "Scene", where, out.Scene))
        return false;
    // Name passes ReadText when absent, so this test is what makes it mandatory; Parse and MapData
    // tell missions apart by it.
    if (out.Name.empty()) return r.Fail(where + ".Name", "a mission needs a name");
    if (m.contains("Subtasks")) {
        if (!m["Subtasks"].is_array()) return r.Fail(where + ".Subtasks", "expected a list of texts");
        for (const json& s : m["Subtasks"])
            if (s.is_string()) out.Subtasks.push_back(s.get<std::string>());
    }
    if (!m.contains("Type") || !m["Type"].is_array()) return r.Fail(where + ".Type", "expected a list of goal kinds");
    for (size_t i = 0; i < m["Type"].size(); ++i) {
        T t{};
        // ReadEnum looks a value up by key, so the list element is wrapped in a one-key object. A
        // bad second goal of the first mission is therefore reported at missions[0].Type[1].goal.
        json one = {{"goal", m["Type"][i]}};
        if (!ReadEnum(r, one, "goal", where + ".Type[" + std::to_string(i) + "]", Tasks::MissionsTypeCount,
                      Tasks::TypeName, t))
            return false;
        out.Type.push_back(t);
    }
    auto building = [](Tasks::Building b) { return Tasks::BuildingName(b); };
    // The count rests on LargeBonfire being the last Building; a value added after it would be
    // refused as unknown until this line follows.
    constexpr int buildings = static_cast<int>(Tasks::Building::LargeBonfire) + 1;
    if (!ReadEnum(r, m, "BuildType", where, buildings, building, out.BuildType) ||
        !ReadEnum(r, m, "StartBuildType", where, buildings, building, out.StartBuildType) ||
        !ReadEnum(r, m, "ModifyType", where, buildings, building, out.ModifyType) ||
        !ReadEnum(r, m, "StartModifyType", where, buildings, building, out.StartModifyType) ||
        !ReadEnum(r, m, "LocationFind", where, Tasks::LocationTypeCount, Tasks::LocationName, out.LocationFind) ||
        !ReadEnum(r, m, "LocationPlay", where, Tasks::LocationTypeCount, Tasks::LocationName, out.LocationPlay))
        return false;
    // The first flag limits a list to item kinds; the second marks rewards, which read "amount"
    // where goals read "total".
    if (!ReadEntries(r, m, "Resources", where, false, false, out.Resources) ||
        !ReadEntries(r, m, "ResourcesForAccumulate", where, false, false, out.ResourcesForAccumulate) ||
        !ReadEntries(r, m, "Items", where, true, false, out.Items) ||
        !ReadEntries(r, m, "StartItems", where, true, false, out.StartItems) ||
        !ReadEntries(r, m, "RewardResources", where, false, true, out.RewardResources) ||
        !ReadEntries(r, m, "RewardItems", where, true, true, out.RewardItems))
        return false;
    // A goal kind without the entries it tests would be met at once; say so
    // instead.
    if ((Has(out, T::GetResource) || Has(out, T::AccumulateResource)) && out.Resources.empty())
        return r.Fail(where + ".Resources", "a resource goal needs its entries");
    // Resources is known to be filled here, because the test above refuses an accumulate goal
    // without it. A mission that gives only Resources with total 20 gets the same 20 as its
    // accumulation entry.
    if (Has(out, T::AccumulateResource) && out.ResourcesForAccumulate.empty())
        out.ResourcesForAccumulate = out.Resources;
    if (Has(out, T::CraftItem) && out.Items.empty()) return r.Fail(where + ".Items", "a craft goal needs its items");
    if (Has(out, T::StartCraftItem) && out.StartItems.empty())
        return r.Fail(where + ".StartItems", "a craft-start goal needs its items");
    return true;
}

}  // namespace

std::optional<Tasks::MissionList> MissionListData::Parse(const json& doc, const std::string& file, std::string& error) {
    error.clear();
    Reader r{file, error};
    if (!doc.is_object() || !doc.contains("missions") || !doc["missions"].is_array()) {
        r.Fail("missions", "expected a list of missions");
        return std::nullopt;
    }
    Tasks::MissionList list;
    std::set<std::string> names;
    for (size_t i = 0; i < doc["missions"].size(); ++i) {
        std::string where = "missions[" + std::to_string(i) + "]";
        Tasks::MissionStruct m;
        if (!ReadMission(r, doc["missions"][i], where, m)) return std::nullopt;
        // insert reports false for a name already in the set. The test comes before the move
        // below, after which m.Name can no longer be relied on.
        if (!names.insert(m.Name).second) {
            r.Fail(where + ".Name", "\"" + m.Name + "\" is already the name of another mission");
            return std::nullopt;
        }
        list.push_back(std::move(m));
    }
    return list;
}

std::optional<Tasks::MissionList> MissionListData::LoadAsset(const std::string& path, std::string& error) {
    // The test is on the text alone: ".." is refused wherever it stands, even in a file name such
    // as a..b.json.
    if (path.empty() || path.front() == '/' || path.find("..") != std::string::npos) {
        error = path + ": not a path inside the assets folder";
        return std::nullopt;
    }
    std::string full = platform::Engine::Get().AssetsDir() + "/" + path;
    auto doc = platform::LoadJsonFile(full, &error);
    if (!doc) {
        if (error.empty()) error = full + ": cannot read the missions";
        return std::nullopt;
    }
    // Errors from Parse carry the short asset path, not the full one.
    return Parse(*doc, path, error);
}

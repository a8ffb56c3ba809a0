/*
 * Gives the sprite id for an inventory kind from a table that is filled at the first lookup and
 * kept until Reset. Load returns one slot per kind whatever goes wrong, so a bad file or entry is
 * logged and leaves blanks.
 */
#include "camp/CampIcons.h"

#include <optional>
#include <vector>

#include "platform/Engine.h"
#include "platform/Json.h"
#include "platform/Log.h"

using Kind = PersonResources::AvailibleResources;

namespace {
// Having no value means not read yet. A failed read still stores a table of blanks, so the file
// isn't tried and reported again at every lookup.
std::optional<std::vector<std::string>> table;
const std::string None;

std::vector<std::string> Load() {
    std::vector<std::string> icons(PersonResources::KindCount);
    platform::Engine* e = platform::Engine::TryGet();
    if (!e) return icons;
    std::string path = e->AssetsDir() + "/camp/" + CampIcons::File + ".json";
    std::string error;
    auto doc = platform::LoadJsonFile(path, &error);
    if (!doc || !doc->is_object() || !doc->contains("icons") || !(*doc)["icons"].is_object()) {
        platform::Log::Error(error.empty() ? path + ": icons: expected an object of kind name to sprite id" : error);
        return icons;
    }
    for (auto& [key, value] : (*doc)["icons"].items()) {
        bool known = false;
        for (int i = 0; i < PersonResources::KindCount; ++i)
            if (PersonResources::Name(static_cast<Kind>(i)) == key) {
                known = true;
                if (!value.is_string()) platform::Log::Error(path + ": icons." + key + ": expected a sprite id");
                else icons[size_t(i)] = value.get<std::string>();
            }
        if (!known) platform::Log::Error(path + ": icons." + key + ": no inventory kind of that name");
    }
    return icons;
}
}  // namespace

// Returns a reference into the table, which Reset ends, so copy the text to keep it longer.
const std::string& CampIcons::Sprite(Kind kind) {
    if (!table) table = Load();
    int i = static_cast<int>(kind);
    return i >= 0 && i < int(table->size()) ? (*table)[size_t(i)] : None;
}

void CampIcons::Reset() { table.reset(); }

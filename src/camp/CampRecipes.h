// CampRecipes: the camp's recipe tables, read from data (assets/camp/*.json): one row per craft
// type (the three buildings included) and, per upgradable object, the resources of its upgrades
// to levels 1 and 2. Everything is checked at load; an error names the file, the field and what
// is wrong, and a table that fails to load is empty, so nothing can be crafted from it.
#pragma once
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "camp/Crafting_Item.h"
#include "camp/Modification_Item.h"
#include "survivor/PersonResources.h"

namespace Crafting_ {
struct RequiredResources {
    struct Resource {
        PersonResources::AvailibleResources resource = PersonResources::AvailibleResources::Branches;
        int Count = 0;
        PersonResources::AvailibleResources GetResourceType() const { return resource; }
        int GetCount() const { return Count; }
    };
    CraftType craftType = CraftType::Axe;
    std::vector<Resource> requiredResources;
    CraftType GetCraftType() const { return craftType; }
    const std::vector<Resource>& GetRequiredResources() const { return requiredResources; }
};
}  // namespace Crafting_

namespace Modification_ {
struct RequiredResources {
    using Resource = Crafting_::RequiredResources::Resource;
    struct ResourcesForLevel {
        std::vector<Resource> requiredResources;
        const std::vector<Resource>& GetRequiredResources() const { return requiredResources; }
    };
    ModificateType modificateType = ModificateType::Bonfire;
    // Indexed by the target level; entry 0 is never used.
    std::vector<ResourcesForLevel> resourcesForLevels;
    ModificateType GetModificateType() const { return modificateType; }
    const std::vector<ResourcesForLevel>& GetResourcesForLevels() const { return resourcesForLevels; }
};
}  // namespace Modification_

class CampRecipes {
public:
    std::vector<Crafting_::RequiredResources> crafts;
    std::vector<Modification_::RequiredResources> upgrades;

    // `name` is a file of assets/camp without ".json".
    static std::optional<CampRecipes> LoadNamed(const std::string& name, std::string& error);
    static std::optional<CampRecipes> Parse(const nlohmann::json& doc, const std::string& file, std::string& error);

    // The last row of that type, or nullptr.
    const Crafting_::RequiredResources* Craft(Crafting_::CraftType type) const;
    const Modification_::RequiredResources* Upgrade(Modification_::ModificateType type) const;
};

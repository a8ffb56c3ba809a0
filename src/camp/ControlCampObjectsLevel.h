// ControlCampObjectsLevel: gives each listed camp object picture the picture of a level, finished
// or under construction. The level comes from the component's own fields, not from the save.
#pragma once
#include <string>
#include <vector>

#include "platform/Component.h"
#include "platform/Object.h"

namespace platform {
class Image;
}

class ControlCampObjectsLevel : public platform::Component {
public:
    // The name is the key that links this image to the entries of the sprite tables.
    struct CampBuildingsStructure {
        std::string name;
        platform::Ref<platform::Image> image;
    };
    // Levels are matched exactly, so a level without its own pair changes nothing.
    struct SpriteLevelStructure {
        int level = 0;
        std::string sprite;
    };
    struct CampObjectSpriteStructure {
        std::string name;
        std::vector<SpriteLevelStructure> pair;
    };

    std::vector<CampBuildingsStructure> CampBuildings;
    // The two tables share names and levels, and only one of them is consulted for a building at
    // each update.
    std::vector<CampObjectSpriteStructure> BuildingsPictures, BuildingsPicturesInProcess;
    // This level and the building flag apply only to the object named by nameBuilding.
    int levelTest = 0;
    bool building = false;
    std::string nameBuilding;

    // Exposed by name so that the pictures can be refreshed after the fields change.
    ControlCampObjectsLevel() { Expose("UpdateCampObjectsState", &ControlCampObjectsLevel::UpdateCampObjectsState); }
    void Deserialize(const platform::Fields& f) override;
    void Awake() override { UpdateCampObjectsState(); }

    void UpdateCampObjectsState();
    bool GetProcessOfBuilding(const std::string& name) const { return name == nameBuilding && building; }
    // With nameBuilding "A" and levelTest 3, "A" is at level 3 and every other name at level 1.
    int GetLevelOfBuilding(const std::string& name) const { return name == nameBuilding ? levelTest : 1; }
    void SetPictureForKeyFromSprites(const std::string& name, platform::Image* image,
                                     const std::vector<CampObjectSpriteStructure>& pictures) const;
};

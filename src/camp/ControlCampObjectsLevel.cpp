/*
 * Reads a list of named pictures and two tables of sprites per level from scene data, then gives
 * each picture its sprite. For every listed building the update picks the finished or the
 * under-construction table, finds the entry by name and then the sprite by level. The fields must
 * be filled before Awake, which runs the first update.
 */
#include "camp/ControlCampObjectsLevel.h"

#include "platform/Fields.h"
#include "platform/ui/Image.h"

namespace {
// Both tables have this same layout: a name, then a list of level and sprite pairs.
std::vector<ControlCampObjectsLevel::CampObjectSpriteStructure> ReadPictures(const platform::Fields& f, const char* key) {
    std::vector<ControlCampObjectsLevel::CampObjectSpriteStructure> out;
    for (auto& e : f.List(key)) {
        ControlCampObjectsLevel::CampObjectSpriteStructure s;
        e.Get("name", s.name);
        for (auto& p : e.List("pair")) {
            ControlCampObjectsLevel::SpriteLevelStructure pair;
            p.Get("level", pair.level);
            p.Get("sprite", pair.sprite);
            s.pair.push_back(pair);
        }
        out.push_back(std::move(s));
    }
    return out;
}
}  // namespace

void ControlCampObjectsLevel::Deserialize(const platform::Fields& f) {
    for (auto& e : f.List("CampBuildings")) {
        CampBuildingsStructure b;
        e.Get("name", b.name);
        e.Get("image", b.image);
        CampBuildings.push_back(b);
    }
    BuildingsPictures = ReadPictures(f, "BuildingsPictures");
    BuildingsPicturesInProcess = ReadPictures(f, "BuildingsPicturesInProcess");
    f.Get("levelTest", levelTest);
    f.Get("building", building);
    f.Get("nameBuilding", nameBuilding);
}

void ControlCampObjectsLevel::UpdateCampObjectsState() {
    for (auto& b : CampBuildings)
        SetPictureForKeyFromSprites(b.name, b.image.get(),
                                    GetProcessOfBuilding(b.name) ? BuildingsPicturesInProcess : BuildingsPictures);
}

void ControlCampObjectsLevel::SetPictureForKeyFromSprites(const std::string& name, platform::Image* image,
                                                          const std::vector<CampObjectSpriteStructure>& pictures) const {
    // An entry whose image is not set is passed over.
    if (!image) return;
    // The search does not stop at the first match, so with duplicate names or levels the last
    // matching sprite stays. With no match the image keeps the sprite it had.
    for (auto& s : pictures) {
        if (s.name != name) continue;
        for (auto& p : s.pair)
            if (p.level == GetLevelOfBuilding(name)) image->SetSprite(p.sprite);
    }
}

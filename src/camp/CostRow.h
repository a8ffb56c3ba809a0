// CostRow: one row of resource icons and count texts of a camp window (a build button's cost, an
// upgrade level's cost), read from scene data as two equal lists of object paths. It is
// Modification_::ResoursesImagesAndText of the camp's windows.
#pragma once
#include <vector>

#include "camp/CampRecipes.h"
#include "platform/Object.h"

namespace platform {
class Fields;
class Image;
class Text;
class GameObject;
}  // namespace platform

namespace Modification_ {
struct ResoursesImagesAndText {
    std::vector<platform::Ref<platform::Image>> ResoursesImages;
    std::vector<platform::Ref<platform::Text>> ResoursesText;

    static std::vector<ResoursesImagesAndText> ReadList(const platform::Fields& f, const char* key);
    // Fills the row from a recipe: icons and counts of the first slots, the rest hidden; each
    // icon explains its resource on a tap. Returns whether the stock covers every row.
    bool Show(const std::vector<Crafting_::RequiredResources::Resource>& resources) const;
    void SetVisible(bool on) const;
};
}  // namespace Modification_

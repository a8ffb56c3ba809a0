// CampManager: the hub of the camp scene. It owns the recipe and icon tables, collects the camp's
// window components when it is created, forwards every inventory change to them, opens and
// closes the windows of a camp object and shows the camp buttons of what has been built. It
// reaches the components only through ICampManager and changes no stock itself.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "camp/CampManager_.h"
#include "camp/CampRecipes.h"
#include "camp/ICampManager.h"
#include "platform/Component.h"
#include "platform/Object.h"

namespace platform {
class Button;
class GameObject;
class Image;
}  // namespace platform

namespace CampManager_ {
struct LeftRigthButtons {
    TypeForCampManager Type = TypeForCampManager::Bonfire;
    platform::Ref<platform::Image> RightButton;
    platform::Ref<platform::Image> LeftButton;
};
}  // namespace CampManager_

class CampManager : public platform::Component {
public:
    using Type = CampManager_::TypeForCampManager;
    static constexpr const char* OpenedCampButtonKey = "OpenedCampButton";
    static constexpr const char* DefaultRecipes = "recipes";
    static constexpr int BuildBarIndex = 3;
    // The grey form of an icon: the same picture, faded, for a stock that falls short.
    static constexpr float GreyAlpha = 0.35f;

    static platform::Ref<CampManager> instance;

    // Scene data.
    platform::Ref<platform::GameObject> Build_EmptyBackground;
    platform::Ref<platform::GameObject> Bonfire_WindowCraftingModification, Stone_WindowCraftingModification,
        Abatis_WindowCraftingModification, Storage_WindowStorageModification, Build_WindowStorageModification;
    platform::Ref<platform::GameObject> CampButtonBonfire, CampButtonStorage, CampButtonAbatis, CampButtonOverlayAbatis;
    std::vector<platform::Ref<platform::Button>> CampButtons;
    platform::Ref<platform::GameObject> CloseAllButton;
    std::string ActiveButtonSprite, PassiveButtonSprite;
    std::vector<CampManager_::LeftRigthButtons> LeftRigthButtons;

    CampManager();
    void Deserialize(const platform::Fields& f) override;
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    const std::vector<Crafting_::RequiredResources>& _CraftingRequiredResources() const { return recipes_.crafts; }
    const std::vector<Modification_::RequiredResources>& _ModificationRequiredResources() const { return recipes_.upgrades; }
    const CampRecipes& Recipes() const { return recipes_; }
    // The kinds of the last recipe of `type` in row order, their counts into `Count`; empty
    // without a recipe.
    std::vector<PersonResources::AvailibleResources> GetArrayOfRequiredResources(Crafting_::CraftType type,
                                                                                 std::vector<int>& Count) const;
    // The sprite id of a kind's icon; "" without one.
    const std::string& GetResourcesSprites(PersonResources::AvailibleResources type) const;
    // Shows a kind's icon on an image, faded when `grey`.
    void ShowIcon(platform::Image* image, PersonResources::AvailibleResources type, bool grey) const;

    void ResourcesWasChanged();
    void CloseWindows(Type type, bool isLocal);
    void OpenWindowDefault(Type type);
    void Modificated(Type type, int level);
    void LeftButtonChangeSprite(Type type, bool activeSprite);
    void RigthButtonChangeSprite(Type type, bool activeSprite);
    void InteractableCampButtons(bool value);
    void OpenCampButton(Type type);
    void OpenCampButton_LoadData(Type type);

    // Button handlers.
    void ButtonBonfireOpen() { OpenObject(Type::Bonfire); }
    void ButtonStoneOpen() { OpenObject(Type::Stone); }
    void ButtonStorageOpen() { OpenObject(Type::Storage); }
    void ButtonAbatisOpen() { OpenObject(Type::Abatis); }
    void ButtonBuildOpen();
    void ButtonCloseAll();
    void CloseOnlyBuildWindow();

    // Whether every first-episode build mission of the current list is built (also when the list
    // holds none of them).
    static bool NothingLeftToBuild();
    // Whether the camp object stands (its camp button was opened); the workbench always does.
    static bool IsBuilt(Type type);
    const std::vector<ICampManager*>& Components() const { return ICampManagerScripts; }

private:
    CampRecipes recipes_;
    std::vector<ICampManager*> ICampManagerScripts;
    uint64_t changeId_ = 0;
    bool first_ = false;

    platform::GameObject* WindowOf(Type type) const;
    void OpenObject(Type type);
    void ShowBuildEmptyIfNothingLeft();
};

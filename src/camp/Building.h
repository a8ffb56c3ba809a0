// Building: the camp's build window. It puts up the bonfire, the lean-to and the fence one at a
// time as real-time jobs, prices each from the hub's recipes, schedules a push notification for
// the bonfire and the fence, and on completion stores the building, reports it to the missions,
// shows its camp button and closes up the remaining build buttons. A build is saved when it
// starts, at every speed-up, when the game pauses or quits and when the camp closes.
#pragma once
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "camp/CampJobComponent.h"
#include "camp/CostRow.h"
#include "camp/Crafting_Item.h"

namespace platform {
class Slider;
}

class Building : public CampJobComponent {
public:
    static constexpr int BuildCount = CampManager_::BuildCount;
    static constexpr int LeanToIndex = 1;
    static constexpr int FirstPaidTutorialStep = 20;

    struct BuildInfo {
        Crafting_::CraftType type;
        const char* nameKey;
        const char* descriptionKey;
        const char* missionKey;
        int building;  // BuildingsState::BuildingsTimeParameters
        CampManager_::TypeForCampManager campButton;
        const char* pushKey;  // "" for none
    };
    static const BuildInfo& Info(int index);
    static Crafting_::CraftType GetCraftType(int i);
    static std::string BuildedKeyOf(int index, std::string_view type = "Build");

    // Scene data.
    platform::Ref<platform::GameObject> WindowBuilding, WindowBuildPreview;
    platform::Ref<platform::GameObject> AllBuilt;  // the sheet's line once no card is left
    std::vector<platform::Ref<platform::Button>> BuildProgressButtons, BoostButtons;
    std::vector<Modification_::ResoursesImagesAndText> ResoursesImagesAndText;
    platform::Ref<platform::Text> BuildPreviewNameText, BuildPreviewDecscriptionText;
    platform::Ref<platform::Button> BuildButton;  // the preview's build button

    int currentBuildingIndex = 0;
    int boostPreviewIndex = 1;

    Building();
    void Deserialize(const platform::Fields& f) override;
    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    void OnApplicationPause(bool paused) override;
    void OnApplicationQuit() override;

    // ICampManager.
    void ResourcesWasChanged() override { CheckRequiredResources(); }
    void CloseWindows() override;
    void Modificated(int) override {}
    void OpenWindowDefault() override { ButtonBuilding(); }

    // Button handlers.
    void ButtonBuilding();
    void ButtonOpenBuildPreview(int i);
    void ButtonCloseBuildPreview();
    void Build();
    void ButtonOpenBoostPreview(int i);
    void ButtonBoostCraftProgress_Crystals();
    void ButtonBoostCraftProgress_ADS();
    void ButtonBoostBuildProgress();
    void EnableBoost() { boost = boostCoefficient; }
    void DisableBoost() { boost = boostDefault; }

    void PushNotify();
    void SaveProgress();
    void CheckRequiredResources();
    bool IsBuilded(int index) const;
    const Crafting_::Item* ItemInProcess() const { return job_ ? &*job_ : nullptr; }

private:
    std::optional<Crafting_::Item> job_;
    uint64_t jobSerial_ = 0;
    std::string ProcessSaveKey, CurrentBuildingIndexKey, BuildedKey;
    std::vector<platform::Ref<platform::GameObject>> ButtonsPos;
    std::vector<platform::Vector2> basePos_;

    platform::Slider* SliderOf(int index) const;
    void StartCountdown();
    platform::Routine Countdown(uint64_t serial);
    void BuildingIsDone();
    void BuildButtonsSort();
    void CloseUpCards();
    void SetBuildButtonsInteractable(bool on);
    void LoadProgress();
    void ChangeDecriptionAndName();
    bool LeanToIsFree() const;
};

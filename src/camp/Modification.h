// Modification: the upgrade side of a camp object's window. An object is upgraded twice, to
// level 1 and level 2, each a real-time job paid from the hub's upgrade recipes. A finished
// upgrade stores the level, opens the craft point of that number, repaints the object's bottom
// button and reports to the missions. Upgrades are saved when they start, at every speed-up, at
// pause, at quit and when the camp closes.
#pragma once
#include <optional>
#include <string>
#include <vector>

#include "camp/CampJobComponent.h"
#include "camp/CostRow.h"
#include "camp/Modification_Item.h"

namespace platform {
class Slider;
}

class Modification : public CampJobComponent {
public:
    static constexpr int levelMax = Modification_::Item::MaxLevel;

    // Scene data.
    Modification_::ModificateType ModificateType = Modification_::ModificateType::Bonfire;
    platform::Ref<platform::GameObject> WindowModification, AllModificatedBack;
    std::vector<platform::Ref<platform::Button>> ModificationProgressButtons, BoostButtons;
    std::vector<Modification_::ResoursesImagesAndText> ResoursesImagesAndText;

    int boostIndex = 0;

    Modification();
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
    void OpenWindowDefault() override {}

    // Button handlers.
    void ButtonModifications();
    void Modificate();
    void ButtonOpenBoostPreview(int i);
    void ButtonBoostModificationProgress();
    void ButtonBoostModificationProgress_ADS();
    void ButtonBoostModificationProgress_Crystals();
    void EnableBoost() { boost = boostCoefficient; }
    void DisableBoost() { boost = boostDefault; }

    void CheckRequiredResources();
    void SaveProgress();
    int _itemLevel() const { return itemLevel; }
    const Modification_::Item* ItemInProcess() const { return job_ ? &*job_ : nullptr; }

private:
    int itemLevel = 0;
    std::optional<Modification_::Item> job_;
    uint64_t jobSerial_ = 0;
    std::string ProcessSaveKey, LevelKey, BoostedKey;
    std::vector<platform::Vector2> basePos_;  // where each level's row stands in the data

    platform::Slider* SliderOf(int level) const;
    platform::Button* UpgradeButton(int level) const;
    // The row that shows a level's costs and button: the button's parent, or the button itself when it
    // sits straight in the window.
    platform::GameObject* RowOf(int level) const;
    void HideModificatedSlots();
    void ModificateButtonsInteractable();
    void HideRequiredResourcesList(int level);
    void StartCountdown();
    platform::Routine Countdown(uint64_t serial);
    void ModificationIsDone();
    void LoadProgress();
    void MarkBoosted(int level);
};

// Crafting: the crafting side of a camp object's window (the bonfire, the workbench, the fence).
// Each craft runs as a real-time job on a free craft point; point 0 is open from the start and
// point n opens when the same object's upgrade reaches level n. A finished craft goes into the
// inventory (an axe, snares or a harpoon also into the carried tools) and is reported to the
// missions. Crafts are saved when they start, at every speed-up, at pause, at quit and when the
// camp closes, so a paid craft is never lost.
#pragma once
#include <memory>
#include <string>
#include <vector>

#include "camp/CampJobComponent.h"
#include "camp/Crafting_Item.h"

namespace platform {
class Image;
class Slider;
}  // namespace platform

class Crafting : public CampJobComponent {
public:
    struct ContentImage {
        Crafting_::CraftType type = Crafting_::CraftType::Axe;
        platform::Ref<platform::Image> image;
    };

    // Scene data.
    platform::Ref<platform::GameObject> WindowCrafting, WindowCraftPreview;
    std::vector<ContentImage> ContentImages;  // the recipes this window offers
    std::vector<platform::Ref<platform::GameObject>> InformationProgressButtons, ClosedCraftPointImage;
    platform::Ref<platform::Image> SelectedItemImage;
    std::vector<platform::Ref<platform::Image>> PreviewIcons;
    std::vector<platform::Ref<platform::Text>> PreviewTexts, ItemNames, ItemDescriptions;
    platform::Ref<platform::Text> CraftTimeText;
    platform::Ref<platform::Button> CraftButton;

    int itemSelected = 0;
    int currentInfo = 0;

    Crafting();
    void Deserialize(const platform::Fields& f) override;
    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    void OnApplicationPause(bool paused) override;
    void OnApplicationQuit() override;

    // ICampManager.
    void ResourcesWasChanged() override;
    void CloseWindows() override;
    void Modificated(int level) override { OpenCraftPoint(level); }
    void OpenWindowDefault() override { ButtonCrafting(); }

    // Button handlers.
    void ButtonCrafting();
    void ButtonOpenCraftPreview(int i);
    void ButtonCloseCraftPreview();
    void CraftItem();
    void ButtonOpenBoostPreview(int i);
    void ButtonBoostCraftProgress();
    void ButtonBoostCraftProgress_ADS();
    void ButtonBoostCraftProgress_Crystals();

    void OpenCraftPoint(int craftPointSelected);
    // Whether the type is offered here and the stock covers its recipe now.
    bool CheckPossibilityToCraft(int index) const;
    bool ContainsFreeCraftPoint() const { return FreePoint() >= 0; }
    bool IsPointOpen(int point) const;
    int JobCount() const { return int(ItemsInProcess.size()); }
    const Crafting_::Item* JobOnPoint(int point) const;
    void SaveProgress();

private:
    struct Job {
        Crafting_::Item item;
        uint64_t serial;
    };
    std::vector<std::unique_ptr<Job>> ItemsInProcess;
    std::vector<bool> CraftPointsIsActive;
    uint64_t nextSerial_ = 0;
    std::string ProcessSaveKey, OpenedPointKey;

    int FreePoint() const;
    platform::Slider* SliderOf(int point) const;
    Job* Find(uint64_t serial);
    Job* OnPoint(int point);
    void Begin(Crafting_::Item item);
    platform::Routine Countdown(uint64_t serial);
    void CraftingIsDone(uint64_t serial);
    void AddCraftedTo(Crafting_::CraftType type);
    void ChangeEquipmentButtonsImage(int windowIndex, int kind, bool clearing);
    void ChangeDescriptionsAndNames(int index);
    void LoadProgress();
    bool Offers(int type) const;
};

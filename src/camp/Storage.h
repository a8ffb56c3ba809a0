// Storage: the lean-to's storage window. Its grid shows every kind the inventory holds (the lance
// and the torch first, then what can be used, then the rest); a tap previews a kind, food, drink
// and medicine are used on the survivor, and the lance and the torch go into the three equipment
// slots, from which they are carried into the levels. A slot takes only what the inventory gave
// up and the carried list accepted; the second slot opens only when its crystals were taken.
#pragma once
#include <string>
#include <vector>

#include "camp/ICampManager.h"
#include "camp/Storage_Equipment.h"
#include "platform/Component.h"
#include "platform/Object.h"

namespace platform {
class Button;
class Image;
class Slider;
class Text;
}  // namespace platform

class Storage : public platform::Component, public ICampManager {
public:
    static constexpr int CrystalCountForOpenEquipmentPoint = 3;
    static constexpr int KindKeyBase = 1000;
    static constexpr int NamePrefixLength = 15;  // "ButtonContent (" before the key, ")" after it
    static constexpr const char* AlredyUseItemKey = "Storage.AlredyUseItem";

    // Scene data.
    bool LogSpam = false;
    CampManager_::TypeForCampManager TypeForManager = CampManager_::TypeForCampManager::Storage;
    platform::Ref<platform::GameObject> WindowStorage, WindowInformaion, WindowEquipPreview, WindowCount,
        WindowOpenEquipmentPointPreview, GridContent, EmptyLabel;
    platform::Ref<platform::Text> TextCountValue_Equip, ItemTotalCount_Equip, TextCountValue_ToStorage,
        ItemTotalCount_ToStorage, EatDrinkTextOfButton, OpenEquipmentPointDescription;
    platform::Ref<platform::Slider> SliderCountValue_Equip, SliderCountValue_ToStorage;
    platform::Ref<platform::Image> EquipPreviewBigImage, ToStorageBigImage;
    std::vector<platform::Ref<platform::GameObject>> OpenEquipmentPointButton, EquipmentButtons;
    platform::Ref<platform::Button> EquipButton, ToStorageButton, EatButton, buttonOpenEquipmentPoint;
    std::vector<platform::Ref<platform::Text>> ItemNames, ItemDescriptions;

    int countValue_Equip = 0, countValue_ToStorage = 0;
    int currentEquipmentPoint = 0, itemPreEquip = 0, itemSelected = 0;

    Storage();
    void Deserialize(const platform::Fields& f) override;
    void Awake() override;
    void Start() override;

    // ICampManager.
    void ResourcesWasChanged() override { Sort_FirstItems(); }
    CampManager_::TypeForCampManager GetTypeForManager() const override { return TypeForManager; }
    void CloseWindows() override;
    void Modificated(int) override {}
    void OpenWindowDefault() override { ButtonStorage(); }

    // Button handlers.
    void ButtonStorage();
    void ButtonOpenEquipPreview(int i);
    void ButtonEat();
    void ButtonCloseEquipPreview();
    void ButtonCloseInformaion();
    void ButtonClosedEquipmentPointPreview();
    void ButtonEquip();
    void SliderChangeCountValueEquip();
    void ButtonOpenInformaion(int i);
    void SliderChangeCountValueToStorage();
    void ButtonToStorage();
    void ButtonOpenEquipmentPointPreview(int i);
    void ButtonOpenEquipmentPoint();

    void Sort_FirstItems();
    bool IsSlotOpen(int slot) const;
    // The usable kinds: water, nuts, fruits, antidote, bandage, fruit drink, roasted fish and meat.
    static bool IsUsable(PersonResources::AvailibleResources kind);
    // The grid key of a button's name, or -1 when the name carries none.
    static int ContentKeyOf(const std::string& name);

private:
    std::vector<platform::Ref<platform::Button>> ContentButtons;
    std::vector<int> keys_;
    std::vector<bool> EquipmentPointsIsActive;
    std::string OpenedPointSaveKey;

    void LoadSlots();
    void SetNames(const std::string& name, const std::string& description);
    void SetNamesByEquipType(int type);
    void ShowKindPicture(platform::Image* image, PersonResources::AvailibleResources kind) const;
    bool SlotHoldsItem(int slot) const;
    void EditorLog(const std::string& message) const;
};

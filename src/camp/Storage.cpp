/*
 * Shows what the survivor holds as a grid of buttons, lets food and remedies be used, and moves
 * items between the inventory and the equipment slots. Awake pairs grid buttons with keys; Start
 * loads the slots and sorts the grid. Opening an item's preview sets itemPreEquip, on which
 * ButtonEat and ButtonEquip act, and opening a slot sets itemSelected for ButtonToStorage. A
 * slot's type and count live in PlayerPrefs, while its object's active flag tells whether it is
 * occupied. Moves also go to BoostsKeeper, so that the carried list follows the slots.
 */
#include "camp/Storage.h"

#include <algorithm>
#include <charconv>

#include "camp/CampIcons.h"
#include "camp/CampManager.h"
#include "level/BoostsKeeper.h"
#include "localization/Localizator.h"
#include "platform/Fields.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/PlayerPrefs.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "services/FirebaseSendAnalytics.h"
#include "survivor/PersonState.h"

using platform::PlayerPrefs;
using Kind = PersonResources::AvailibleResources;
using Storage_::Equipment;
using Storage_::EquipType;

namespace {
// Places in the grid counted from 0, so these are the fourth and fifth buttons.
constexpr int LancePosition = 3, TorchPosition = 4;
// Fallback texts that do not pass through Localizator, so they stay the same whatever language is
// chosen.
const char* const Unnamed = "Ресурс";
const char* const NotUsable = "Нельзя использовать";

// The text base of a kind in the storage: "" for kinds without texts.
std::string KindBase(Kind k) {
    // Several text bases differ from the kind's name, so do not derive one from the other.
    // Kind::Fish uses the RawFish texts while Kind::RawFish uses the FriedFish ones, and the meat
    // kinds are crossed in the same way. The lance and the torch are absent here because their
    // texts come from EquipBase.
    switch (k) {
        case Kind::Branches: return "Branches";
        case Kind::Wood: return "Wood";
        case Kind::Water: return "Water";
        case Kind::Nuts: return "Nuts";
        case Kind::Fruits: return "Fruits";
        case Kind::HealLeaf: return "LeafHeal";
        case Kind::HealGrass: return "GrassHeal";
        case Kind::Resin: return "Resin";
        case Kind::PieceOfMetal: return "PieceOfMetal";
        case Kind::ScrapOfCloth: return "ScrapOfCloth";
        case Kind::Rope: return "Rope";
        case Kind::Axe: return "Axe";
        case Kind::Antidot: return "Poison";
        case Kind::Bondage: return "Bondage";
        case Kind::FruitDrink: return "FruitDrink";
        case Kind::Clay: return "Clay";
        case Kind::Meat: return "RawMeat";
        case Kind::Fish: return "RawFish";
        case Kind::Skin: return "Skin";
        case Kind::Snares: return "Snares";
        case Kind::Harpoon: return "Harpoon";
        case Kind::RawFish: return "FriedFish";
        case Kind::RawMeat: return "FriedMeat";
        case Kind::Radio: return "Radio";
        case Kind::GPS: return "GPS";
        default: return "";
    }
}

// The position in the table is the equipment type number, so the order must not change. A number
// outside 0 to 15, such as a grid key of 1005, gives an empty base, which SetNamesByEquipType
// turns into the fallback texts.
std::string EquipBase(int type) {
    static const char* const bases[] = {"Axe",     "Poison",    "Bondage",   "Lance",   "Torch", "FruitDrink",
                                        "Harpoon", "Snares",    "FriedFish", "FriedMeat", "RawFish", "RawMeat",
                                        "Clay",    "Skin",      "Radio",     "GPS"};
    return type >= 0 && type < 16 ? bases[type] : "";
}

// Lists the types a slot can hold. Any other number gives nullopt, which LoadSlots treats as an
// empty slot and ButtonEquip refuses.
std::optional<Kind> EquipKind(int type) {
    switch (static_cast<EquipType>(type)) {
        case EquipType::Axe: return Kind::Axe;
        case EquipType::Antidot: return Kind::Antidot;
        case EquipType::Bondage: return Kind::Bondage;
        case EquipType::Lance: return Kind::Lance;
        case EquipType::Torch: return Kind::Torch;
        case EquipType::FruitDrink: return Kind::FruitDrink;
        case EquipType::Harpoon: return Kind::Harpoon;
        case EquipType::Snares: return Kind::Snares;
        default: return std::nullopt;
    }
}

// The kind a grid key stands for.
std::optional<Kind> KindOfKey(int key) {
    // Two numberings share one key: from KindKeyBase up it is an inventory kind, below that an
    // equipment type. Key 1007 is therefore kind 7, provided that is below KindCount, and key 7 is
    // equipment type 7.
    if (key >= Storage::KindKeyBase) {
        int k = key - Storage::KindKeyBase;
        if (k < PersonResources::KindCount) return static_cast<Kind>(k);
        return std::nullopt;
    }
    return EquipKind(key);
}
}  // namespace

Storage::Storage() {
    Expose("ButtonStorage", &Storage::ButtonStorage);
    Expose("ButtonOpenEquipPreview", &Storage::ButtonOpenEquipPreview);
    Expose("ButtonEat", &Storage::ButtonEat);
    Expose("ButtonCloseEquipPreview", &Storage::ButtonCloseEquipPreview);
    Expose("ButtonCloseInformaion", &Storage::ButtonCloseInformaion);
    Expose("ButtonClosedEquipmentPointPreview", &Storage::ButtonClosedEquipmentPointPreview);
    Expose("ButtonEquip", &Storage::ButtonEquip);
    Expose("SliderChangeCountValueEquip", &Storage::SliderChangeCountValueEquip);
    Expose("ButtonOpenInformaion", &Storage::ButtonOpenInformaion);
    Expose("SliderChangeCountValueToStorage", &Storage::SliderChangeCountValueToStorage);
    Expose("ButtonToStorage", &Storage::ButtonToStorage);
    Expose("ButtonOpenEquipmentPointPreview", &Storage::ButtonOpenEquipmentPointPreview);
    Expose("ButtonOpenEquipmentPoint", &Storage::ButtonOpenEquipmentPoint);
}

// Cuts NamePrefixLength characters off the front of the name and one off the end; the rest must be
// a whole number that is not negative. Digits followed by anything else fail, because from_chars
// then stops before the end. Every failure gives -1.
int Storage::ContentKeyOf(const std::string& name) {
    // The length is tested first, as the unsigned subtraction below would wrap around for a
    // shorter name.
    if (name.size() <= size_t(NamePrefixLength) + 1) return -1;
    std::string_view digits(name.data() + NamePrefixLength, name.size() - NamePrefixLength - 1);
    int v = 0;
    auto [p, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), v);
    if (ec != std::errc() || p != digits.data() + digits.size() || v < 0) return -1;
    return v;
}

// Decides the sort group, whether the eat button appears and whether ButtonEat acts. A kind added
// here also needs a case in ButtonEat, or a unit would be spent without any effect.
bool Storage::IsUsable(Kind k) {
    switch (k) {
        case Kind::Water:
        case Kind::Nuts:
        case Kind::Fruits:
        case Kind::Antidot:
        case Kind::Bondage:
        case Kind::FruitDrink:
        case Kind::RawFish:
        case Kind::RawMeat: return true;
        default: return false;
    }
}

void Storage::Deserialize(const platform::Fields& f) {
    f.Get("LogSpam", LogSpam);
    f.Get("TypeForManager", TypeForManager);
    f.Get("WindowStorage", WindowStorage);
    f.Get("WindowInformaion", WindowInformaion);
    f.Get("WindowEquipPreview", WindowEquipPreview);
    f.Get("WindowCount", WindowCount);
    f.Get("WindowOpenEquipmentPointPreview", WindowOpenEquipmentPointPreview);
    f.Get("GridContent", GridContent);
    f.Get("EmptyLabel", EmptyLabel);
    f.Get("TextCountValue_Equip", TextCountValue_Equip);
    f.Get("ItemTotalCount_Equip", ItemTotalCount_Equip);
    f.Get("TextCountValue_ToStorage", TextCountValue_ToStorage);
    f.Get("ItemTotalCount_ToStorage", ItemTotalCount_ToStorage);
    f.Get("EatDrinkTextOfButton", EatDrinkTextOfButton);
    f.Get("OpenEquipmentPointDescription", OpenEquipmentPointDescription);
    f.Get("SliderCountValue_Equip", SliderCountValue_Equip);
    f.Get("SliderCountValue_ToStorage", SliderCountValue_ToStorage);
    f.Get("EquipPreviewBigImage", EquipPreviewBigImage);
    f.Get("ToStorageBigImage", ToStorageBigImage);
    f.Get("OpenEquipmentPointButton", OpenEquipmentPointButton);
    f.Get("EquipmentButtons", EquipmentButtons);
    f.Get("EquipButton", EquipButton);
    f.Get("ToStorageButton", ToStorageButton);
    f.Get("EatButton", EatButton);
    f.Get("buttonOpenEquipmentPoint", buttonOpenEquipmentPoint);
    f.Get("ItemNames", ItemNames);
    f.Get("ItemDescriptions", ItemDescriptions);
    if (EquipmentButtons.size() != size_t(Equipment::SlotCount))
        f.Error("EquipmentButtons", "needs one button per equipment slot (3)");
}

// The keys are built here because LoadSlots reads saved slots with them in Start.
void Storage::Awake() {
    std::string t(CampManager_::Name(TypeForManager));
    OpenedPointSaveKey = "OpenedEquipmentPointWindow" + t;
    Equipment::SetKeys("Equipment" + t, "CountEquipment" + t);
    // Every grid button must name a kind: the lance and the torch at the fourth and fifth places,
    // 1000 + an inventory kind everywhere else.
    if (auto* grid = GridContent.get()) {
        int p = 0;
        // The argument true includes hidden buttons, so the places do not depend on which buttons
        // are shown at the moment.
        for (auto* b : grid->GetComponentsInChildren<platform::Button>(true)) {
            int key = ContentKeyOf(b->gameObject().name());
            bool ok = p == LancePosition  ? key == static_cast<int>(EquipType::Lance)
                      : p == TorchPosition ? key == static_cast<int>(EquipType::Torch)
                                           : key >= KindKeyBase && KindOfKey(key).has_value();
            if (!ok) {
                platform::Log::Error(gameObject().Path() + ": Storage: GridContent: " + "grid button \"" + b->gameObject().name() + "\" at place " + std::to_string(p) +
                                           " does not name " +
                                           (p == LancePosition || p == TorchPosition ? "the lance or torch" : "an inventory kind"));
            } else {
                // Both lists grow together, so one index gives a button and its key.
                ContentButtons.push_back(b);
                keys_.push_back(key);
            }
            ++p;
        }
    }
}

void Storage::Start() {
    LoadSlots();
    Sort_FirstItems();
}

void Storage::EditorLog(const std::string& message) const {
    if (LogSpam) platform::Log::Info("[EditorLogOnly] " + gameObject().name() + ": " + message);
}

// A kind without an icon clears the sprite, so the picture of the item shown before does not
// remain.
void Storage::ShowKindPicture(platform::Image* image, Kind kind) const {
    if (!image) return;
    const std::string& id = CampIcons::Sprite(kind);
    if (id.empty()) image->sprite = nullptr;
    else image->SetSprite(id);
}

// The list is filled by LoadSlots in Start; before that, every slot counts as closed.
bool Storage::IsSlotOpen(int slot) const {
    return slot >= 0 && slot < int(EquipmentPointsIsActive.size()) && EquipmentPointsIsActive[size_t(slot)];
}

// The active flag of the slot's object is the mark of an occupied slot, so code that fills or
// empties a slot must switch it. activeSelf does not depend on the parents, so the answer is the
// same while the window is closed.
bool Storage::SlotHoldsItem(int slot) const {
    return slot >= 0 && slot < int(EquipmentButtons.size()) && EquipmentButtons[size_t(slot)] &&
           EquipmentButtons[size_t(slot)]->activeSelf();
}

// Rebuilds the slots from PlayerPrefs. A missing or unknown type leaves the slot's object
// inactive, which is what SlotHoldsItem later reads as empty.
void Storage::LoadSlots() {
    EquipmentPointsIsActive.assign(EquipmentButtons.size(), false);
    for (size_t n = 0; n < EquipmentButtons.size(); ++n) {
        auto* slot = EquipmentButtons[n].get();
        int type = PlayerPrefs::GetInt(Equipment::TypeKeyOf(int(n)), Equipment::MissingKey);
        auto kind = EquipKind(type);
        if (slot) {
            slot->SetActive(kind.has_value());
            if (auto* img = slot->GetComponent<platform::Image>()) {
                img->SetEnabled(kind.has_value());
                if (kind) ShowKindPicture(img, *kind);
            }
        }
        // The first slot is open from the beginning. The others need the exact text "true", which
        // ButtonOpenEquipmentPoint writes; a missing key counts as closed.
        bool open = n == 0 || PlayerPrefs::GetString(OpenedPointSaveKey + std::to_string(n), "false") == "true";
        EquipmentPointsIsActive[n] = open;
        if (n < OpenEquipmentPointButton.size() && OpenEquipmentPointButton[n]) OpenEquipmentPointButton[n]->SetActive(!open);
    }
}

// Shows only the kinds in stock, in three groups: lance and torch, then usable items, then the
// rest. Within a group the order of the grid is kept. With wood, nuts and a lance in stock, the
// order is lance, nuts, wood, wherever the wood button stood before.
void Storage::Sort_FirstItems() {
    std::vector<size_t> front, usable, plain;
    for (size_t p = 0; p < ContentButtons.size(); ++p) {
        auto kind = KindOfKey(keys_[p]);
        bool shown = kind && PersonResources::GetResource(*kind) > 0;
        if (ContentButtons[p]) ContentButtons[p]->gameObject().SetActive(shown);
        if (!shown) continue;
        if (p == LancePosition || p == TorchPosition) front.push_back(p);
        else if (IsUsable(*kind)) usable.push_back(p);
        else plain.push_back(p);
    }
    std::vector<size_t> order = front;
    order.insert(order.end(), usable.begin(), usable.end());
    order.insert(order.end(), plain.begin(), plain.end());
    // order holds only kinds in stock, so an empty order means there is nothing to show.
    if (auto* empty = EmptyLabel.get()) empty->SetActive(order.empty());
    // The grid lays out its shown buttons in sibling order, so the display order is the order.
    int sibling = 0;
    for (size_t p : order) {
        auto* b = ContentButtons[p].get();
        if (!b) continue;
        b->gameObject().SetSiblingIndex(sibling++);
        // The optional can be dereferenced because only places whose key names a kind were put
        // into order.
        if (auto* t = b->gameObject().GetComponentInChildren<platform::Text>(true))
            t->SetText(std::to_string(PersonResources::GetResource(*KindOfKey(keys_[p]))));
    }
}

void Storage::CloseWindows() {
    for (auto* w : {WindowStorage.get(), WindowInformaion.get(), WindowEquipPreview.get(), WindowOpenEquipmentPointPreview.get()})
        if (w) w->SetActive(false);
}

// Mirrors Modification::ButtonModifications with the two sprite flags swapped. The sprites are set
// even when the window is already open.
void Storage::ButtonStorage() {
    if (auto* hub = CampManager::instance.get()) {
        hub->LeftButtonChangeSprite(TypeForManager, true);
        hub->RigthButtonChangeSprite(TypeForManager, false);
    }
    if (WindowStorage && WindowStorage->activeSelf()) return;
    // The hub closes windows before this one is opened; in the other order its call could shut the
    // window just shown.
    if (auto* hub = CampManager::instance.get()) hub->CloseWindows(TypeForManager, true);
    if (WindowStorage) WindowStorage->SetActive(true);
}

void Storage::SetNames(const std::string& name, const std::string& description) {
    for (auto& t : ItemNames)
        if (t) t->SetText(name);
    for (auto& t : ItemDescriptions)
        if (t) t->SetText(description);
}

void Storage::SetNamesByEquipType(int type) {
    std::string base = EquipBase(type);
    if (base.empty()) return SetNames(Unnamed, NotUsable);
    SetNames(Localizator::GetTextValue("Camp.Storage." + base + ".Name"), Localizator::GetTextValue("Camp.Storage." + base));
}

// Fills the preview for a grid key. The lance and the torch get the count slider and the equip
// button; every other kind gets the eat button if it is usable. ButtonEquip calls this again after
// a move to bring the numbers up to date.
void Storage::ButtonOpenEquipPreview(int i) {
    // Kept because ButtonEat and ButtonEquip take no argument and act on this key.
    itemPreEquip = i;
    if (WindowEquipPreview) WindowEquipPreview->SetActive(true);
    if (EquipButton) EquipButton->SetInteractable(true);
    // Gives the lance and the torch their final texts. For a key from KindKeyBase up it sets only
    // the fallback, which the KindBase texts replace at the end.
    SetNamesByEquipType(i);
    auto kind = KindOfKey(i);
    if (!kind) return;
    if (i == static_cast<int>(EquipType::Lance) || i == static_cast<int>(EquipType::Torch)) {
        if (WindowCount) WindowCount->SetActive(true);
        if (EquipButton) EquipButton->gameObject().SetActive(true);
        if (EatButton) EatButton->gameObject().SetActive(false);
        int s = PersonResources::GetItemCount(*kind);
        if (auto* sl = SliderCountValue_Equip.get()) {
            // The maximum is set before the value, since a slider limits its value to its range.
            // The preview starts with the whole stock selected.
            sl->SetMaxValue(static_cast<float>(s));
            sl->SetValueWithoutNotify(static_cast<float>(s));
        }
        if (ItemTotalCount_Equip) ItemTotalCount_Equip->SetText(std::to_string(s));
        // The value was set without notice, so the handler is called by hand to update the count,
        // its text and the button.
        SliderChangeCountValueEquip();
        bool free = false, holds = false;
        for (int n = 0; n < int(EquipmentButtons.size()); ++n) {
            // free means an open, empty slot exists; holds means a slot already carries this type
            // and can take more. Either one is enough to equip.
            free = free || (IsSlotOpen(n) && !SlotHoldsItem(n));
            holds = holds || (SlotHoldsItem(n) && PlayerPrefs::GetInt(Equipment::TypeKeyOf(n), Equipment::MissingKey) == i);
        }
        // Must follow SliderChangeCountValueEquip, which sets the button from the count alone.
        // With five torches and no empty slot the button goes off, unless a slot already holds
        // torches.
        if (EquipButton && (s == 0 || (!free && !holds))) EquipButton->SetInteractable(false);
        ShowKindPicture(EquipPreviewBigImage.get(), *kind);
        return;
    }
    Kind k = *kind;
    if (WindowCount) WindowCount->SetActive(false);
    if (EquipButton) EquipButton->gameObject().SetActive(false);
    if (ItemTotalCount_Equip) ItemTotalCount_Equip->SetText(std::to_string(PersonResources::GetItemCount(k)));
    if (EatButton) {
        bool usable = IsUsable(k);
        EatButton->gameObject().SetActive(usable);
        if (usable) {
            bool on = PersonResources::GetResource(k) > 0;
            // Remedies can be used only against their ailment: the bandage while bleeding, the
            // antidote while poisoned.
            if (k == Kind::Bondage) on = on && PersonState::GetBleeding();
            if (k == Kind::Antidot) on = on && PersonState::GetPoison();
            EatButton->SetInteractable(on);
            const char* key = (k == Kind::FruitDrink || k == Kind::Antidot || k == Kind::Water) ? "Camp.Storage.Drink"
                              : k == Kind::Bondage                                                ? "Camp.Storage.Use"
                                                                                                  : "Camp.Storage.Eat";
            if (EatDrinkTextOfButton) EatDrinkTextOfButton->SetText(Localizator::GetTextValue(key));
        }
    }
    std::string base = KindBase(k);
    if (base.empty()) SetNames("", NotUsable);
    else SetNames(Localizator::GetTextValue("Camp.Storage." + base + ".Name"), Localizator::GetTextValue("Camp.Storage." + base));
    ShowKindPicture(EquipPreviewBigImage.get(), k);
}

// Uses up one unit of the previewed item. Kind and stock are tested again, because the preview may
// be older than the last change of stock.
void Storage::ButtonEat() {
    auto kind = KindOfKey(itemPreEquip);
    if (!kind || !IsUsable(*kind) || PersonResources::GetResource(*kind) <= 0) return;
    Kind k = *kind;
    switch (k) {
        case Kind::Water:
            PersonState::AddHealth(1), PersonState::AddDry(1);
            FirebaseSendAnalytics::SendContentEvent("Water_Use", 1);
            break;
        case Kind::Nuts:
            PersonState::AddHealth(1), PersonState::AddHungry(1);
            FirebaseSendAnalytics::SendContentEvent("Nuts_Use", 1);
            break;
        case Kind::Fruits:
            PersonState::AddHealth(2), PersonState::AddHungry(2);
            FirebaseSendAnalytics::SendContentEvent("Fruits_Use", 1);
            break;
        case Kind::Antidot: PersonState::DecPoison(); break;
        case Kind::Bondage: PersonState::DecBleeding(); break;
        case Kind::FruitDrink:
            PersonState::AddEnergy(10), PersonState::AddDry(5);
            FirebaseSendAnalytics::SendContentEvent("FruitDrink_Use", 1);
            break;
        case Kind::RawFish: PersonState::AddHealth(4), PersonState::AddHungry(4); break;
        case Kind::RawMeat: PersonState::AddHealth(5), PersonState::AddHungry(5); break;
        default: break;
    }
    PlayerPrefs::SetInt(AlredyUseItemKey, 1);
    // One tap costs one unit, whatever the size of the effect above.
    PersonResources::DecResource(k, 1);
    int left = PersonResources::GetItemCount(k);
    if (ItemTotalCount_Equip) ItemTotalCount_Equip->SetText(std::to_string(left));
    // Applies the preview's conditions again now that the effect has happened. If DecPoison leaves
    // some poison and another antidote is in stock, the button stays on.
    if (EatButton && ((k == Kind::Antidot && !PersonState::GetPoison()) || (k == Kind::Bondage && !PersonState::GetBleeding()) ||
                      left <= 0))
        EatButton->SetInteractable(false);
}

void Storage::ButtonCloseEquipPreview() {
    if (WindowEquipPreview) WindowEquipPreview->SetActive(false);
}
void Storage::ButtonCloseInformaion() {
    if (WindowInformaion) WindowInformaion->SetActive(false);
}
void Storage::ButtonClosedEquipmentPointPreview() {
    if (WindowOpenEquipmentPointPreview) WindowOpenEquipmentPointPreview->SetActive(false);
}

// The cast drops the fraction, so 2.7 becomes 2 and the slider is put back on 2. Writing it
// without notice keeps this handler from being called again. With no slider the count is 0 and the
// button goes off.
void Storage::SliderChangeCountValueEquip() {
    auto* sl = SliderCountValue_Equip.get();
    countValue_Equip = sl ? static_cast<int>(sl->value()) : 0;
    if (sl) sl->SetValueWithoutNotify(static_cast<float>(countValue_Equip));
    if (TextCountValue_Equip) TextCountValue_Equip->SetText(std::to_string(countValue_Equip));
    if (EquipButton) EquipButton->SetInteractable(countValue_Equip != 0);
}

// Works like SliderChangeCountValueEquip, for the amount that ButtonToStorage sends back.
void Storage::SliderChangeCountValueToStorage() {
    auto* sl = SliderCountValue_ToStorage.get();
    countValue_ToStorage = sl ? static_cast<int>(sl->value()) : 0;
    if (sl) sl->SetValueWithoutNotify(static_cast<float>(countValue_ToStorage));
    if (TextCountValue_ToStorage) TextCountValue_ToStorage->SetText(std::to_string(countValue_ToStorage));
    if (ToStorageButton) ToStorageButton->SetInteractable(countValue_ToStorage != 0);
}

// Moves the chosen amount from the inventory into a slot and onto the carried list. Everything
// that can refuse the move is tested before DecItem, so an early refusal changes nothing. The slot
// is written before BoostsKeeper is told.
void Storage::ButtonEquip() {
    int t = itemPreEquip;
    // EquipKind is used instead of KindOfKey, so a key from KindKeyBase up is turned away here.
    auto kind = EquipKind(t);
    if (!kind) return;
    // Only what the inventory holds can move, however stale the preview is.
    int c = std::min(countValue_Equip, PersonResources::GetItemCount(*kind));
    if (c <= 0) return;
    int slot = -1;
    // A slot that already holds this type is preferred, so its items stack instead of taking a
    // second slot.
    for (int n = 0; n < int(EquipmentButtons.size()); ++n)
        if (PlayerPrefs::GetInt(Equipment::TypeKeyOf(n), Equipment::MissingKey) == t) slot = n;
    bool fresh = slot < 0;
    if (fresh) {
        // Otherwise the lowest open and empty slot is taken.
        for (int n = 0; n < int(EquipmentButtons.size()) && slot < 0; ++n)
            if (IsSlotOpen(n) && !SlotHoldsItem(n)) slot = n;
        if (slot < 0) {
            EditorLog("Equipment point is full");
            return;
        }
    }
    // Axe, snares and harpoon carry ToolDefence; the other kinds carry 0.
    bool tool = *kind == Kind::Axe || *kind == Kind::Snares || *kind == Kind::Harpoon;
    BoostsKeeper::Boosts boost{*kind, c, false, tool ? BoostsKeeper::ToolDefence : 0};
    // What the carried list refuses stays in the inventory.
    if (!BoostsKeeper::CanAdd(boost)) {
        platform::Log::Info("Storage: the carried list is full; nothing equipped");
        return;
    }
    int before = PersonResources::GetItemCount(*kind);
    PersonResources::DecItem(*kind, c);
    // Measures what DecItem really took instead of trusting c: a stock that goes from 6 to 2 gave
    // 4. Slot and carried list both receive this number, so no items appear from nowhere.
    int gave = before - PersonResources::GetItemCount(*kind);
    if (gave <= 0) return;
    boost.Count = gave;
    // A fresh slot starts from 0 even if an old count is stored under its key. A slot holding 3
    // that receives 4 is saved with 7.
    int held = fresh ? 0 : PlayerPrefs::GetInt(Equipment::CountKeyOf(slot), 0);
    PlayerPrefs::SetInt(Equipment::TypeKeyOf(slot), t);
    PlayerPrefs::SetInt(Equipment::CountKeyOf(slot), held + gave);
    if (auto* o = EquipmentButtons[size_t(slot)].get()) {
        o->SetActive(true);
        if (auto* img = o->GetComponent<platform::Image>()) {
            img->SetEnabled(true);
            ShowKindPicture(img, *kind);
        }
    }
    BoostsKeeper::AddBoost(boost);
    // The preview follows the stock, so a second tap cannot move more than is left.
    ButtonOpenEquipPreview(t);
}

// Opens the details of slot i with the slider at its full count, so the whole stack goes back
// unless the player chooses less. itemSelected is remembered for ButtonToStorage.
void Storage::ButtonOpenInformaion(int i) {
    itemSelected = i;
    if (WindowInformaion) WindowInformaion->SetActive(true);
    int type = PlayerPrefs::GetInt(Equipment::TypeKeyOf(i), 0);
    SetNamesByEquipType(type);
    int h = PlayerPrefs::GetInt(Equipment::CountKeyOf(i), 0);
    if (auto* sl = SliderCountValue_ToStorage.get()) {
        sl->SetMaxValue(static_cast<float>(h));
        sl->SetValueWithoutNotify(static_cast<float>(h));
    }
    if (ItemTotalCount_ToStorage) ItemTotalCount_ToStorage->SetText(std::to_string(h));
    SliderChangeCountValueToStorage();
    if (ToStorageButton && h == 0) ToStorageButton->SetInteractable(false);
    if (auto kind = EquipKind(type)) ShowKindPicture(ToStorageBigImage.get(), *kind);
}

// Sends items from the selected slot back to the inventory, either a part of the stack or all of
// it. The carried list is reduced by the same number.
void Storage::ButtonToStorage() {
    int slot = itemSelected;
    if (slot < 0 || slot >= int(EquipmentButtons.size())) return;
    int type = PlayerPrefs::GetInt(Equipment::TypeKeyOf(slot), Equipment::MissingKey);
    int count = PlayerPrefs::GetInt(Equipment::CountKeyOf(slot), Equipment::MissingKey);
    // The slider's count is limited to what is stored, and a missing count allows 0.
    int c = std::clamp(countValue_ToStorage, 0, count == Equipment::MissingKey ? 0 : count);
    auto kind = EquipKind(type);
    // With 5 stored and 2 chosen, 3 stay in the slot and 2 go back. With all 5 chosen nothing
    // would remain, so the other branch empties the slot.
    if (type != Equipment::MissingKey && count != Equipment::MissingKey && count - c > 0) {
        // Choosing nothing returns before the window is closed.
        if (c <= 0) return;
        PlayerPrefs::SetInt(Equipment::TypeKeyOf(slot), type);
        PlayerPrefs::SetInt(Equipment::CountKeyOf(slot), count - c);
        if (kind) {
            PersonResources::AddItem(*kind, c);
            BoostsKeeper::UnequipBoost(*kind, c);
        }
    } else {
        platform::Log::Info("ToStorage " + std::to_string(slot));
        // Inactive means empty to SlotHoldsItem, so the slot can be filled again at once.
        if (auto* o = EquipmentButtons[size_t(slot)].get()) o->SetActive(false);
        int whole = count == Equipment::MissingKey ? 0 : count;
        PlayerPrefs::DeleteKey(Equipment::TypeKeyOf(slot));
        PlayerPrefs::DeleteKey(Equipment::CountKeyOf(slot));
        if (kind && whole > 0) {
            PersonResources::AddItem(*kind, whole);
            BoostsKeeper::UnequipBoost(*kind, whole);
        }
    }
    ButtonCloseInformaion();
}

// Describes a closed slot and offers to open it. Only slot 1 has a price, so any other index hides
// the buy button.
void Storage::ButtonOpenEquipmentPointPreview(int i) {
    currentEquipmentPoint = i;
    // An earlier preview may have hidden or disabled the button, so both states are reset before
    // the tests below.
    if (buttonOpenEquipmentPoint) {
        buttonOpenEquipmentPoint->gameObject().SetActive(true);
        buttonOpenEquipmentPoint->SetInteractable(true);
    }
    if (WindowOpenEquipmentPointPreview) WindowOpenEquipmentPointPreview->SetActive(true);
    if (OpenEquipmentPointDescription && (i == 1 || i == 2))
        OpenEquipmentPointDescription->SetText(Localizator::GetTextValue(i == 1 ? "Camp.Storage.Open.1" : "Camp.Storage.Open.2"));
    if (i == 1 && buttonOpenEquipmentPoint &&
        PersonResources::GetResource(Kind::Crystals) < CrystalCountForOpenEquipmentPoint)
        buttonOpenEquipmentPoint->SetInteractable(false);
    if (i != 1 && buttonOpenEquipmentPoint) buttonOpenEquipmentPoint->gameObject().SetActive(false);
}

void Storage::ButtonOpenEquipmentPoint() {
    int n = currentEquipmentPoint;
    // Only the second slot is for sale, once, and only when its crystals were taken.
    if (n != 1 || IsSlotOpen(n)) return;
    // The price is tested again at the tap, as the crystals may have been spent since the preview
    // opened.
    if (PersonResources::GetResource(Kind::Crystals) < CrystalCountForOpenEquipmentPoint) return;
    PersonResources::DecResource(Kind::Crystals, CrystalCountForOpenEquipmentPoint);
    if (n < int(OpenEquipmentPointButton.size()) && OpenEquipmentPointButton[size_t(n)])
        OpenEquipmentPointButton[size_t(n)]->SetActive(false);
    // The flag opens the slot for this visit; the saved text lets LoadSlots open it the next time.
    EquipmentPointsIsActive[size_t(n)] = true;
    PlayerPrefs::SetString(OpenedPointSaveKey + std::to_string(n), "true");
    EditorLog("Storage point is open: " + std::to_string(n));
    ButtonClosedEquipmentPointPreview();
}

// Crafting_: the recipes of the camp (tools, weapons, medicine, food, drinks and the three
// buildings) and Item, one build or craft in progress. A job counts whole seconds down on real
// time; its record "type;left;total;factor" and its component's date stamp carry it across a
// closed game. A record that does not parse is no job.
#pragma once
#include <optional>
#include <string>
#include <string_view>

#include "platform/Object.h"
#include "survivor/PersonResources.h"

namespace platform {
class Slider;
}

namespace Crafting_ {

enum class CraftType : int {
    Axe = 0, Antidot = 1, Bondage = 2, FruitDrink = 3, Lance = 4, Torch = 5, Bonfire = 6, Canopy = 7,
    Abatis = 8, Snares = 9, Harpoon = 10, RawFish = 11, RawMeat = 12
};
inline constexpr int CraftTypeCount = 13;

enum class CraftTime : int { _5min = 300, _10min = 600, _15min = 900, _20min = 1200, _30min = 1800 };

// What each recipe makes and how it is named and reported.
struct CraftInfo {
    std::string_view name;         // the member name ("Axe")
    int crafted;                   // inventory kind made, or NoKind for the buildings
    CraftTime seconds;
    std::string_view nameKey;      // preview title
    std::string_view descriptionKey;
    std::string_view startMission;  // key passed untranslated when the craft starts, or ""
    std::string_view doneMission;   // key whose text is passed at completion, or ""
    bool reportsDone;               // whether completion reports at all
    bool carried;                   // also goes into the carried tools
};
inline constexpr int NoKind = 1000;

// nullptr outside 0..12.
const CraftInfo* Info(CraftType type);
// Seconds of a recipe: the table's, 300 for anything outside it.
int GetItemCraftTime(CraftType type);
// The inventory kind a recipe makes, or `def` for the buildings and unknown values.
int CraftTypeAdapter_ForItem(CraftType type, int def);
// Bonfire, Canopy, Abatis to BuildingsState::Buildings 4, 5, 6; anything else to `def`.
int CraftTypeAdapter_ForBuilding(CraftType type, int def);

class Item {
public:
    static constexpr char separateSign = ';';

    Item(int windowIndex, CraftType type, int totalSeconds, platform::Slider* progressBar);
    // From a stored record and the seconds the game was away. nullopt (with one log line) for a
    // record that is not four numbers with a known type and a positive total. The time left
    // never exceeds the total, however far the clock was set back.
    static std::optional<Item> FromRecord(int windowIndex, std::string_view saveData, platform::Slider* progressBar,
                                          int SubtractDataTime);

    int windowIndex() const { return windowIndex_; }
    CraftType GetItemType() const { return ItemType; }
    float craftTime() const { return craftTime_; }
    void SetCraftTime(float seconds);
    int TotalSeconds() const { return total_; }
    float boost() const { return boost_; }
    void SetBoost(float b) { boost_ = b; }
    void DecimationTime(int desSeconds) { SetCraftTime(craftTime_ - static_cast<float>(desSeconds)); }
    std::string GetSaveString() const;

private:
    int windowIndex_;
    CraftType ItemType;
    float craftTime_ = 0;
    int total_ = 0;
    platform::Ref<platform::Slider> progressBar_;
    float boost_ = 1;
};

}  // namespace Crafting_

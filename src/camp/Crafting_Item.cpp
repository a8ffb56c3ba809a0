/*
 * Looks up recipes in one fixed table and does the arithmetic of a single job: time left, progress
 * bar and save string. A craft type's number is its row in the table, so a lookup checks the range
 * and then indexes. Item holds the seconds left and mirrors each change onto the bar.
 * GetSaveString and FromRecord carry the same four values in the same order, so the two must
 * change together.
 */
#include "camp/Crafting_Item.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "camp/CampJobRecord.h"
#include "platform/Log.h"
#include "platform/ui/Slider.h"

using Kind = PersonResources::AvailibleResources;

namespace Crafting_ {

namespace {
constexpr int K(Kind k) { return static_cast<int>(k); }
// Rows stand in the order of the CraftType values, because the value is the index: Lance is 4 and
// sits in the fifth row. A row moved without its enum value would give that type another recipe.
constexpr std::array<CraftInfo, CraftTypeCount> Table = {{
    {"Axe", K(Kind::Axe), CraftTime::_5min, "Camp.Storage.Axe.Name", "Camp.Storage.Axe", "", "Tasks.Name.7", true, true},
    {"Antidot", K(Kind::Antidot), CraftTime::_10min, "Camp.Storage.Poison.Name", "Camp.Storage.Poison", "", "", false, false},
    {"Bondage", K(Kind::Bondage), CraftTime::_5min, "Camp.Storage.Bondage.Name", "Camp.Storage.Bondage", "", "", false, false},
    {"FruitDrink", K(Kind::FruitDrink), CraftTime::_15min, "Camp.Storage.FruitDrink.Name", "Camp.Storage.FruitDrink", "",
     "Tasks.Name.13", true, false},
    {"Lance", K(Kind::Lance), CraftTime::_15min, "Camp.Storage.Lance.Name", "Camp.Storage.Lance", "", "Tasks.Name.14", true, false},
    {"Torch", K(Kind::Torch), CraftTime::_15min, "Camp.Storage.Torch.Name", "Camp.Storage.Torch", "", "Tasks.Name.14", true, false},
    {"Bonfire", NoKind, CraftTime::_5min, "Camp.Build.Bonfire", "", "", "", false, false},
    {"Canopy", NoKind, CraftTime::_15min, "Camp.Build.Canopy", "", "", "", false, false},
    {"Abatis", NoKind, CraftTime::_30min, "Camp.Build.Abatis", "", "", "", false, false},
    {"Snares", K(Kind::Snares), CraftTime::_5min, "Camp.Storage.Snares.Name", "Camp.Storage.Snares", "Tasks.Name.2.5", "", true, true},
    {"Harpoon", K(Kind::Harpoon), CraftTime::_5min, "Camp.Storage.Harpoon.Name", "Camp.Storage.Harpoon", "Tasks.Name.2.2", "",
     true, true},
    {"RawFish", K(Kind::RawFish), CraftTime::_5min, "Camp.Storage.RawFish.Name", "Camp.Storage.RawFish", "Tasks.Name.2.3", "",
     true, false},
    {"RawMeat", K(Kind::RawMeat), CraftTime::_5min, "Camp.Storage.RawMeat.Name", "Camp.Storage.RawMeat", "Tasks.Name.2.6", "",
     true, false},
}};
}  // namespace

const CraftInfo* Info(CraftType type) {
    int i = static_cast<int>(type);
    return i >= 0 && i < CraftTypeCount ? &Table[size_t(i)] : nullptr;
}

int GetItemCraftTime(CraftType type) {
    int i = static_cast<int>(type);
    // Values outside 1..8 take the shortest time, as the first recipe does.
    if (i < 1 || i > 8) return static_cast<int>(CraftTime::_5min);
    // Rows 9 to 12 never get here, but they hold 300 as well, so the early return agrees with the
    // table.
    return static_cast<int>(Table[size_t(i)].seconds);
}

int CraftTypeAdapter_ForItem(CraftType type, int def) {
    const CraftInfo* info = Info(type);
    return info && info->crafted != NoKind ? info->crafted : def;
}

int CraftTypeAdapter_ForBuilding(CraftType type, int def) {
    switch (type) {
        case CraftType::Bonfire:
        case CraftType::Canopy:
        // Works while the three buildings stay consecutive in both enums: Canopy is 7, and 7 - 2
        // gives 5.
        case CraftType::Abatis: return static_cast<int>(type) - 2;
        default: return def;
    }
}

Item::Item(int windowIndex, CraftType type, int totalSeconds, platform::Slider* progressBar)
    : windowIndex_(windowIndex), ItemType(type), total_(totalSeconds), progressBar_(progressBar) {
    // The maximum goes in first, because SetCraftTime reads it back from the bar.
    if (progressBar) progressBar->SetMaxValue(static_cast<float>(std::max(totalSeconds, 1)));
    SetCraftTime(static_cast<float>(totalSeconds));
}

std::optional<Item> Item::FromRecord(int windowIndex, std::string_view saveData, platform::Slider* progressBar,
                                     int SubtractDataTime) {
    auto f = CampJobRecord::Parse(saveData);
    // The cast drops a fraction, so a type of 3.5 passes the table check as 3 and is refused by
    // the comparison with its truncated value.
    if (!f || !Info(static_cast<CraftType>(static_cast<int>((*f)[0]))) || (*f)[0] != std::trunc((*f)[0]) ||
        (*f)[2] < 1 || (*f)[3] <= 0) {
        platform::Log::Warning("camp job record \"" + std::string(saveData.substr(0, 40)) + "\" does not parse; no job");
        return std::nullopt;
    }
    Item item(windowIndex, static_cast<CraftType>(static_cast<int>((*f)[0])), static_cast<int>((*f)[2]), progressBar);
    item.boost_ = static_cast<float>((*f)[3]);
    // A clock set back (a daylight-saving change of the local stamps) never gives time back.
    double left = std::min((*f)[1], (*f)[2]) - std::max(SubtractDataTime, 0);
    // With 600 of 900 seconds left and 250 away, 350 remain and the bar stands at 550. A longer
    // absence leaves zero or a negative time, which is kept as it is.
    item.SetCraftTime(static_cast<float>(std::min(left, (*f)[2])));
    return item;
}

void Item::SetCraftTime(float seconds) {
    craftTime_ = seconds;
    // The bar shows time elapsed: with a maximum of 300 and 120 seconds left it stands at 180.
    if (auto* bar = progressBar_.get()) bar->SetValue(bar->maxValue() - seconds);
}

std::string Item::GetSaveString() const {
    // The type is written as its number, so renumbering CraftType would turn stored jobs into
    // other recipes.
    return std::to_string(static_cast<int>(ItemType)) + separateSign + CampJobRecord::Number(craftTime_) + separateSign +
           std::to_string(total_) + separateSign + CampJobRecord::Number(boost_);
}

}  // namespace Crafting_

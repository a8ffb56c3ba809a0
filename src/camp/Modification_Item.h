// Modification_: the upgradable camp objects and Item, one upgrade in progress. The record
// "type;left;total;level" and the upgrade component's date stamp carry it across a closed game;
// a record that does not parse is no upgrade.
#pragma once
#include <optional>
#include <string>
#include <string_view>

#include "platform/Object.h"

namespace platform {
class Slider;
}

namespace Modification_ {

enum class ModificateType : int { Bonfire = 0, Stone = 1, Storage = 2, Abatis = 3 };
inline constexpr int ModificateTypeCount = 4;

enum class ModificateTime : int {
    _5min = 300, _10min = 600, _15min = 900, _20min = 1200, _25min = 1500, _30min = 1800, _45min = 2700, _60min = 3600
};

std::string_view Name(ModificateType type);
// Seconds of one upgrade of the object (the same for both levels).
int GetItemModificationTime(ModificateType type);
// The building identifier the missions get for an upgrade of the object; -1 for the workbench.
int MissionBuilding(ModificateType type);

class Item {
public:
    static constexpr int MaxLevel = 2;

    Item(ModificateType type, int totalSeconds, platform::Slider* progressBar, int level);
    // nullopt (with one log line) unless four integers with a known type, a positive total and a
    // level of 1 or 2. The time left never exceeds the total.
    static std::optional<Item> FromRecord(std::string_view saveData, platform::Slider* progressBar,
                                          int SubtractDataTime);

    ModificateType GetItemType() const { return ItemType; }
    int level() const { return level_; }
    float modificateTime() const { return time_; }
    void SetModificateTime(float seconds);
    int TotalSeconds() const { return total_; }
    void DecimationTime(int desSeconds) { SetModificateTime(time_ - static_cast<float>(desSeconds)); }
    void DisableProgressBar();
    std::string GetSaveString() const;

private:
    int level_;
    ModificateType ItemType;
    float time_ = 0;
    int total_ = 0;
    platform::Ref<platform::Slider> progressBar_;
};

}  // namespace Modification_

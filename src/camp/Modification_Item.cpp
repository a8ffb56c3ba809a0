/*
 * Holds the fixed data of the upgradable objects and the state of one running upgrade. An Item is
 * made either fresh, with its whole time left, or by FromRecord from the text GetSaveString wrote.
 * From then on SetModificateTime is the one way its time changes, which keeps the progress bar in
 * step.
 */
#include "camp/Modification_Item.h"

#include <algorithm>
#include <cmath>

#include "camp/BuildingsState.h"
#include "camp/CampJobRecord.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/ui/Slider.h"

namespace Modification_ {

std::string_view Name(ModificateType type) {
    switch (type) {
        case ModificateType::Bonfire: return "Bonfire";
        case ModificateType::Stone: return "Stone";
        case ModificateType::Storage: return "Storage";
        case ModificateType::Abatis: return "Abatis";
    }
    return "";
}

int GetItemModificationTime(ModificateType type) {
    switch (type) {
        case ModificateType::Bonfire: return static_cast<int>(ModificateTime::_25min);
        case ModificateType::Stone: return static_cast<int>(ModificateTime::_10min);
        case ModificateType::Storage: return static_cast<int>(ModificateTime::_45min);
        case ModificateType::Abatis: return static_cast<int>(ModificateTime::_60min);
    }
    return static_cast<int>(ModificateTime::_5min);
}

// Storage is reported under the identifier Canopy; Stone falls to the default.
int MissionBuilding(ModificateType type) {
    using B = BuildingsState::BuildingsTimeParameters;
    switch (type) {
        case ModificateType::Bonfire: return static_cast<int>(B::Bonfire);
        case ModificateType::Storage: return static_cast<int>(B::Canopy);
        case ModificateType::Abatis: return static_cast<int>(B::Abatis);
        default: return -1;
    }
}

Item::Item(ModificateType type, int totalSeconds, platform::Slider* progressBar, int level)
    : level_(level), ItemType(type), total_(totalSeconds), progressBar_(progressBar) {
    // The maximum is set first because SetModificateTime computes the bar from it. The floor of 1
    // keeps the range from being empty.
    if (progressBar) progressBar->SetMaxValue(static_cast<float>(std::max(totalSeconds, 1)));
    SetModificateTime(static_cast<float>(totalSeconds));
}

std::optional<Item> Item::FromRecord(std::string_view saveData, platform::Slider* progressBar, int SubtractDataTime) {
    auto f = CampJobRecord::Parse(saveData);
    // Type and level must be whole numbers, since the casts below would quietly turn 1.5 into 1.
    bool whole = f && (*f)[0] == std::trunc((*f)[0]) && (*f)[3] == std::trunc((*f)[3]);
    if (!whole || (*f)[0] < 0 || (*f)[0] >= ModificateTypeCount || (*f)[2] < 1 || (*f)[3] < 1 || (*f)[3] > MaxLevel) {
        platform::Log::Warning("camp upgrade record \"" + std::string(saveData.substr(0, 40)) +
                               "\" does not parse; no upgrade");
        return std::nullopt;
    }
    Item item(static_cast<ModificateType>(static_cast<int>((*f)[0])), static_cast<int>((*f)[2]), progressBar,
              static_cast<int>((*f)[3]));
    // A clock set back (a daylight-saving change of the local stamps) never gives time back.
    double left = std::min((*f)[1], (*f)[2]) - std::max(SubtractDataTime, 0);
    // With 1200 of 1500 seconds left and 300 gone, 900 remain. The result may be negative, which
    // callers treat as finished.
    item.SetModificateTime(static_cast<float>(std::min(left, (*f)[2])));
    return item;
}

// The bar shows time passed: with a maximum of 1500 and 900 left it stands at 600.
void Item::SetModificateTime(float seconds) {
    time_ = seconds;
    if (auto* bar = progressBar_.get()) bar->SetValue(bar->maxValue() - seconds);
}

void Item::DisableProgressBar() {
    if (auto* bar = progressBar_.get()) bar->gameObject().SetActive(false);
}

// The field order must match the indexes FromRecord reads: 0 type, 1 time left, 2 total, 3 level.
std::string Item::GetSaveString() const {
    return std::to_string(static_cast<int>(ItemType)) + ';' + CampJobRecord::Number(time_) + ';' +
           std::to_string(total_) + ';' + std::to_string(level_);
}

}  // namespace Modification_

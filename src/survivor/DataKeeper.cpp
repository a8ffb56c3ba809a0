/*
 * Stamps quit dates in PlayerPrefs and turns the time since a stamp into stamina. SaveOutDate
 * writes the stamp; DeltaAsume later measures from it through SecondsSinceStamp, which both coma
 * clocks also call with their own key. Both ends of the interval come from NISTTime, so they are
 * read from the same clock.
 */
#include "survivor/DataKeeper.h"

#include "platform/Log.h"
#include "platform/PlayerPrefs.h"
#include "survivor/NISTTime.h"
#include "survivor/PersonState.h"

using platform::Clock;
using platform::PlayerPrefs;

std::string DataKeeper::Key(ParametrsForSave parametr) {
    switch (parametr) {
        case ParametrsForSave::Energy: return "ParametrsForSave.Energy";
        case ParametrsForSave::Hunger: return "ParametrsForSave.Hunger";
        case ParametrsForSave::Dry: return "ParametrsForSave.Dry";
    }
    // Reached only by a value outside the enumeration: 7 gives "ParametrsForSave.7".
    return "ParametrsForSave." + std::to_string(static_cast<int>(parametr));
}

void DataKeeper::SaveOutDate(ParametrsForSave parametr) {
    PlayerPrefs::SetString(Key(parametr), Clock::Format(NISTTime::GetNISTDate()));
    PersonState::SaveAllState();
}

std::optional<double> DataKeeper::SecondsSinceStamp(const std::string& key, const char* owner) {
    std::string text = PlayerPrefs::GetString(key, "");
    if (text.empty()) return std::nullopt;
    auto stamp = Clock::Parse(text);
    if (!stamp) {
        platform::Log::Warning(std::string(owner) + ": the stamp \"" + text + "\" under " + key +
                               " is not a date; no time away is counted");
        return std::nullopt;
    }
    return Clock::Seconds(*stamp, NISTTime::GetNISTDate());
}

void DataKeeper::DeltaAsume(ParametrsForSave parametr, double coeff) {
    auto seconds = SecondsSinceStamp(Key(parametr), "DataKeeper");
    // The test on coeff also keeps the division below from dividing by zero.
    if (!seconds || *seconds < 0 || coeff <= 0) return;
    if (parametr != ParametrsForSave::Energy) return;
    // 150 s at 60 s per point is 2.5, credited as 2.
    double points = *seconds / coeff;
    // Years away would overflow an int; anything above a full bar fills it all the same.
    int credit = points >= PersonState::MaxEnergy ? PersonState::MaxEnergy : static_cast<int>(points);
    PersonState::AddEnergy(credit);
}

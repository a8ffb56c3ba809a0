// DataKeeper: the quit-date stamps of the vitals and the stamina credited for the time the game
// was away. Only stamina is ever credited; a stamp that is missing, in the future or unreadable
// credits nothing, so a tampered clock or save cannot refill the survivor.
#pragma once
#include <optional>
#include <string>

#include "platform/Clock.h"
#include "platform/Component.h"

class DataKeeper : public platform::Component {
public:
    enum class ParametrsForSave : int { Energy = 0, Hunger = 1, Dry = 2 };

    // One stamina point per this many seconds away.
    static constexpr double SecondsPerStamina = 60.0;

    // "ParametrsForSave." + the name.
    static std::string Key(ParametrsForSave parametr);

    // Stamps the present moment under the parameter's key, then writes the whole survivor.
    static void SaveOutDate(ParametrsForSave parametr);
    // For Energy: stamina + whole `coeff`-second periods since the stamp, capped at the maximum.
    // Hunger and Dry credit nothing. The stamp stays until the next pause or quit replaces it.
    static void DeltaAsume(ParametrsForSave parametr, double coeff);

    // Seconds from the stamp stored under `key` to now; nullopt for a missing stamp or one that does
    // not read as a date (logged as `owner`), a negative number for a stamp in the future.
    static std::optional<double> SecondsSinceStamp(const std::string& key, const char* owner);
};

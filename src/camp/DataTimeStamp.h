// DataTimeStamp: the local date and time a camp job component wrote at its last save, as
// "year;month;day;hour;minute;second" without leading zeros. The time away of a camp job is
// measured from it. Stored text is parsed defensively: anything else reads as no stamp.
#pragma once
#include <optional>
#include <string>
#include <string_view>

#include "platform/Clock.h"

class DataTimeStamp {
public:
    DataTimeStamp() = delete;
    static constexpr char Separator = ';';
    // What a missing record or stamp reads as.
    static constexpr std::string_view Clear = "clear";

    static std::string Format(platform::DateTime t);
    // nullopt unless exactly six integers of a valid date and time.
    static std::optional<platform::DateTime> Parse(std::string_view text);
    // Whole seconds from the stamp stored under `key` to now: 0 without a stamp, and 0 with one
    // log line for a stamp that does not parse. Negative when the clock was set back.
    static int SecondsSince(std::string_view key);
};

// Clock: the device's wall clock (local time and UTC) from one injectable source. The backend's
// real time moves it, scripts and tests shift it (`clock +S`), and every date the game stores is
// written in one fixed, culture-independent form: "YYYY-MM-DD HH:MM:SS".
#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace platform {

// A calendar date and time to the second (no time zone of its own).
struct DateTime {
    int64_t seconds = 0;  // seconds since 1970-01-01 00:00:00 of the same calendar
    int Year() const;
    int Month() const;
    int Day() const;
    int Hour() const;
    int Minute() const;
    int Second() const;
    static DateTime FromFields(int year, int month, int day, int hour, int minute, int second);
    // Saturates at the first and the last second of the years 1..9999 the game can write.
    DateTime AddSeconds(double s) const;
    static constexpr int MinYear = 1;
    static constexpr int MaxYear = 9999;
    bool operator==(const DateTime&) const = default;
    auto operator<=>(const DateTime&) const = default;
};

class Clock {
public:
    static DateTime Now();     // local date and time
    static DateTime UtcNow();
    // Seconds from `from` to `to` (negative when `to` is earlier).
    static double Seconds(DateTime from, DateTime to) { return static_cast<double>(to.seconds - from.seconds); }

    static std::string Format(DateTime t);  // "2026-12-26 10:15:00"
    // nullopt for anything that is not exactly that form with a valid date and time in the years
    // 1..9999.
    static std::optional<DateTime> Parse(std::string_view text);

    // Shifts the wall clock (scripts' `clock +S`, tests). False, and no shift, when the jump is not
    // finite or would take the date outside the years 1..9999.
    static bool Shift(double seconds);
    // Pins the wall clock: UTC `utc` at the engine's current real time, local = UTC + offset.
    static void Set(DateTime utc, int utcOffsetSeconds);
    static void Reset();  // back to the machine's own clock
    static bool Pinned();
    // Pins the clock to the machine's present moment; from then on it runs with the engine's
    // real time (a headless engine's frames), not with the machine.
    static void PinToMachine();
};

}  // namespace platform

/*
 * Keeps the wall clock as a count of seconds and derives calendar fields from it on demand. UTC
 * comes from the machine, or, once pinned, from the pinned moment plus the engine time elapsed
 * since; a shift is added in both cases. Local time is that UTC plus an offset, so both readings
 * share one state. Results are clamped to the years the fixed text form can write.
 */
#include "platform/Clock.h"

#include <chrono>
#include <cmath>
#include <cstdio>
#include <ctime>

#include "platform/Engine.h"

namespace platform {
namespace {

// Howard Hinnant's civil-date algorithms: exact over the whole proleptic Gregorian calendar.
int64_t DaysFromCivil(int64_t y, unsigned m, unsigned d) {
    // Counts years from March, so the leap day comes last and month lengths follow one formula.
    // For 1970-01-01, y becomes 1969, era 4, yoe 369, doy 306 and doe 135080; 4 * 146097 + 135080
    // - 719468 is 0.
    y -= m <= 2;
    const int64_t era = (y >= 0 ? y : y - 399) / 400;
    const unsigned yoe = static_cast<unsigned>(y - era * 400);
    const unsigned doy = (153 * (m > 2 ? m - 3 : m + 9) + 2) / 5 + d - 1;
    const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146097 + static_cast<int64_t>(doe) - 719468;
}

void CivilFromDays(int64_t z, int& y, int& m, int& d) {
    z += 719468;
    // Division truncates towards zero, so negative days are lowered first to land in the era
    // before.
    const int64_t era = (z >= 0 ? z : z - 146096) / 146097;
    const unsigned doe = static_cast<unsigned>(z - era * 146097);
    const unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const int64_t yy = static_cast<int64_t>(yoe) + era * 400;
    const unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const unsigned mp = (5 * doy + 2) / 153;
    d = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
    // `mp` counts from March as 0, so 10 is January, which belongs to the next calendar year; the
    // line below adds that year.
    m = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
    y = static_cast<int>(yy + (m <= 2));
}

// First and last second the fixed form can write.
constexpr int64_t MinSeconds = -62135596800LL;  // 0001-01-01 00:00:00
constexpr int64_t MaxSeconds = 253402300799LL;  // 9999-12-31 23:59:59

int64_t Clamped(double s) {
    // NaN would pass both comparisons below, and converting it to an integer is undefined. The
    // bounds are likewise tested before the cast.
    if (std::isnan(s)) return 0;
    if (s <= static_cast<double>(MinSeconds)) return MinSeconds;
    if (s >= static_cast<double>(MaxSeconds)) return MaxSeconds;
    return static_cast<int64_t>(s);
}

// Rounds down where plain division rounds towards zero. Second -1 thus falls on day -1, and its
// hour is (-1 + 86400) / 3600 = 23, giving 1969-12-31 23:59:59.
int64_t FloorDiv(int64_t a, int64_t b) { return a / b - ((a % b != 0) && ((a < 0) != (b < 0))); }

// `offset` counts only while pinned; `shift` applies to the machine's clock as well.
struct ClockState {
    bool pinned = false;
    int64_t utcAtPin = 0;
    double realAtPin = 0;
    int offset = 0;
    double shift = 0;
};
ClockState& S() {
    static ClockState s;
    return s;
}

int MachineOffset() {
    std::time_t now = std::time(nullptr);
    std::tm local{}, utc{};
    localtime_r(&now, &local);
    gmtime_r(&now, &utc);
    return static_cast<int>(local.tm_gmtoff);
}

double EngineReal() {
    Engine* e = Engine::TryGet();
    // With no engine the time reads 0, so a clock pinned then stands still until an engine exists.
    return e ? e->realtime : 0.0;
}

}  // namespace

int DateTime::Year() const { int y, m, d; CivilFromDays(FloorDiv(seconds, 86400), y, m, d); return y; }
int DateTime::Month() const { int y, m, d; CivilFromDays(FloorDiv(seconds, 86400), y, m, d); return m; }
int DateTime::Day() const { int y, m, d; CivilFromDays(FloorDiv(seconds, 86400), y, m, d); return d; }
int DateTime::Hour() const { return static_cast<int>((seconds - FloorDiv(seconds, 86400) * 86400) / 3600); }
int DateTime::Minute() const { return static_cast<int>((seconds - FloorDiv(seconds, 3600) * 3600) / 60); }
int DateTime::Second() const { return static_cast<int>(seconds - FloorDiv(seconds, 60) * 60); }

DateTime DateTime::FromFields(int year, int month, int day, int hour, int minute, int second) {
    return {DaysFromCivil(year, static_cast<unsigned>(month), static_cast<unsigned>(day)) * 86400 + hour * 3600 +
            minute * 60 + second};
}

DateTime DateTime::AddSeconds(double s) const {
    // Clamps the start as well as the sum, and treats an infinite or NaN step as no step.
    return {Clamped(static_cast<double>(Clamped(static_cast<double>(seconds))) + (std::isfinite(s) ? s : 0.0))};
}

DateTime Clock::UtcNow() {
    ClockState& s = S();
    double base;
    if (s.pinned) {
        base = static_cast<double>(s.utcAtPin) + (EngineReal() - s.realAtPin);
    } else {
        using namespace std::chrono;
        base = static_cast<double>(duration_cast<seconds>(system_clock::now().time_since_epoch()).count());
    }
    return {Clamped(base + s.shift)};
}

DateTime Clock::Now() {
    ClockState& s = S();
    DateTime utc = UtcNow();
    return utc.AddSeconds(s.pinned ? s.offset : MachineOffset());
}

std::string Clock::Format(DateTime t) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%04d-%02d-%02d %02d:%02d:%02d", t.Year(), t.Month(), t.Day(), t.Hour(), t.Minute(),
                  t.Second());
    return buf;
}

std::optional<DateTime> Clock::Parse(std::string_view text) {
    // The length check comes first so that every fixed position read here and in `num` exists.
    if (text.size() != 19 || text[4] != '-' || text[7] != '-' || text[10] != ' ' || text[13] != ':' || text[16] != ':')
        return std::nullopt;
    auto num = [&](size_t pos, size_t len, int& out) {
        out = 0;
        for (size_t i = pos; i < pos + len; ++i) {
            if (text[i] < '0' || text[i] > '9') return false;
            out = out * 10 + (text[i] - '0');
        }
        return true;
    };
    int y, mo, d, h, mi, s;
    if (!num(0, 4, y) || !num(5, 2, mo) || !num(8, 2, d) || !num(11, 2, h) || !num(14, 2, mi) || !num(17, 2, s))
        return std::nullopt;
    if (y < DateTime::MinYear || mo < 1 || mo > 12 || d < 1 || h > 23 || mi > 59 || s > 59) return std::nullopt;
    static const int days[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    bool leap = (y % 4 == 0 && y % 100 != 0) || y % 400 == 0;
    // February gains a day only in leap years: 2024-02-29 passes, 1900-02-29 does not.
    if (d > days[mo - 1] + (mo == 2 && leap ? 1 : 0)) return std::nullopt;
    return DateTime::FromFields(y, mo, d, h, mi, s);
}

bool Clock::Shift(double seconds) {
    if (!std::isfinite(seconds)) return false;
    // Starts from the already shifted time, so the limit holds for the sum of all shifts, not for
    // each alone.
    double now = static_cast<double>(UtcNow().seconds);
    double target = now + seconds;
    if (target < static_cast<double>(MinSeconds) || target > static_cast<double>(MaxSeconds)) return false;
    S().shift += seconds;
    return true;
}

void Clock::Set(DateTime utc, int utcOffsetSeconds) {
    ClockState& s = S();
    s.pinned = true;
    s.utcAtPin = utc.seconds;
    s.realAtPin = EngineReal();
    s.offset = utcOffsetSeconds;
    // Drops earlier shifts, so the clock reads exactly `utc` at the moment of pinning.
    s.shift = 0;
}

void Clock::Reset() { S() = ClockState{}; }

bool Clock::Pinned() { return S().pinned; }

void Clock::PinToMachine() {
    using namespace std::chrono;
    // The offset is fixed here; a later daylight-saving change on the machine does not move a
    // pinned clock.
    Set({duration_cast<seconds>(system_clock::now().time_since_epoch()).count()}, MachineOffset());
}

}  // namespace platform

/*
 * Turns a local date and time into six separated numbers and back, and measures the seconds since
 * a stored stamp. SecondsSince reads the text by key, passes it through Parse and compares the
 * result with the clock.
 */
#include "camp/DataTimeStamp.h"

#include <charconv>
#include <vector>

#include "platform/Log.h"
#include "platform/PlayerPrefs.h"

std::string DataTimeStamp::Format(platform::DateTime t) {
    std::string s;
    for (int v : {t.Year(), t.Month(), t.Day(), t.Hour(), t.Minute(), t.Second()}) {
        if (!s.empty()) s += Separator;
        s += std::to_string(v);
    }
    return s;
}

std::optional<platform::DateTime> DataTimeStamp::Parse(std::string_view text) {
    std::vector<int> parts;
    size_t start = 0;
    // The bound is <= so that empty text or a trailing separator still yields one last, empty
    // field, which is refused below.
    while (start <= text.size()) {
        size_t end = text.find(Separator, start);
        if (end == std::string_view::npos) end = text.size();
        std::string_view field = text.substr(start, end - start);
        int v = 0;
        auto [ptr, ec] = std::from_chars(field.data(), field.data() + field.size(), v);
        // The number must use up its whole field, so "5x" is refused instead of being read as 5.
        if (field.empty() || ec != std::errc() || ptr != field.data() + field.size()) return std::nullopt;
        parts.push_back(v);
        start = end + 1;
    }
    // Must come before the indexing below, which needs six entries.
    if (parts.size() != 6) return std::nullopt;
    const int y = parts[0], mo = parts[1], d = parts[2], h = parts[3], mi = parts[4], s = parts[5];
    if (y < 1970 || y > 9999 || mo < 1 || mo > 12 || d < 1 || d > 31 || h < 0 || h > 23 || mi < 0 || mi > 59 ||
        s < 0 || s > 59)
        return std::nullopt;
    auto t = platform::DateTime::FromFields(y, mo, d, h, mi, s);
    // A day past the month's end (31 April) comes back as another day: not a stamp we wrote.
    if (t.Day() != d || t.Month() != mo) return std::nullopt;
    return t;
}

int DataTimeStamp::SecondsSince(std::string_view key) {
    std::string text = platform::PlayerPrefs::GetString(key, Clear);
    if (text == Clear) return 0;
    auto then = Parse(text);
    if (!then) {
        platform::Log::Warning(std::string(key) + ": not a date stamp; no time away counted");
        return 0;
    }
    double s = platform::Clock::Seconds(*then, platform::Clock::Now());
    constexpr double Limit = 2.0e9;  // keeps the int in range for absurd clocks
    // Clamped while still a double, since converting a value outside the int range is undefined.
    if (s > Limit) s = Limit;
    if (s < -Limit) s = -Limit;
    return static_cast<int>(s);
}

/*
 * Turns stored job text into four checked doubles and whole numbers back into text; one bad field
 * refuses the whole record.
 */
#include "camp/CampJobRecord.h"

#include <charconv>
#include <cmath>

std::optional<std::array<double, 4>> CampJobRecord::Parse(std::string_view text) {
    std::array<double, 4> out{};
    size_t start = 0;
    for (int i = 0; i < 4; ++i) {
        size_t end = text.find(';', start);
        if (i < 3 && end == std::string_view::npos) return std::nullopt;
        // The last field runs to the end of the text, so in "1;2;3;4;5" it is "4;5", where
        // from_chars stops at the semicolon and the record is refused.
        if (i == 3) end = text.size();
        std::string_view field = text.substr(start, end - start);
        double v = 0;
        auto [ptr, ec] = std::from_chars(field.data(), field.data() + field.size(), v);
        if (field.empty() || ec != std::errc() || ptr != field.data() + field.size() || !std::isfinite(v))
            return std::nullopt;
        constexpr double Limit = 1.0e9;  // no job runs for thirty years
        if (std::fabs(v) > Limit) return std::nullopt;
        out[size_t(i)] = v;
        start = end + 1;
    }
    return out;
}

// Truncates toward zero, so 812.9 gives "812" and -3.7 gives "-3".
std::string CampJobRecord::Number(double v) { return std::to_string(static_cast<long long>(std::trunc(v))); }

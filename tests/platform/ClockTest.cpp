// The wall clock's fixed date form and its bounds: every date the game can hold is one it can
// write and read back, and no jump takes it past the years 1..9999.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "platform/Clock.h"
#include "platform/Engine.h"

using namespace platform;

namespace {

// Valid text must also come back unchanged from Format. The bad rows include year 0, a 29 February
// outside a leap year, hour 24, and a sign in place of a digit, which a lenient number reader
// would take.
TEST(Clock, DateFormAcceptsOnlyYearsOneToNineThousandNineHundredNinetyNine) {
    struct Case {
        const char* text;
        bool valid;
    };
    const Case cases[] = {
        {"0001-01-01 00:00:00", true},  {"9999-12-31 23:59:59", true}, {"0000-12-31 23:59:59", false},
        {"2024-02-29 12:00:00", true},  {"2023-02-29 12:00:00", false}, {"2026-13-01 00:00:00", false},
        {"2026-12-26 24:00:00", false}, {"+026-12-26 10:00:00", false}, {"2026-12-26T10:00:00", false},
    };
    for (const Case& c : cases) {
        auto parsed = Clock::Parse(c.text);
        EXPECT_EQ(parsed.has_value(), c.valid) << c.text;
        if (parsed) EXPECT_EQ(Clock::Format(*parsed), c.text);
    }
}

TEST(Clock, AddingSecondsSaturatesAtTheEdgesOfTheCalendar) {
    DateTime start = *Clock::Parse("2026-12-26 10:15:00");
    // 1e19 is finite but beyond a signed 64-bit integer (about 9.2e18), so it must be limited
    // before any such conversion. Infinity and NaN leave the date as it was instead of going to an
    // edge.
    EXPECT_EQ(Clock::Format(start.AddSeconds(1e19)), "9999-12-31 23:59:59");
    EXPECT_EQ(Clock::Format(start.AddSeconds(-1e19)), "0001-01-01 00:00:00");
    EXPECT_EQ(Clock::Format(start.AddSeconds(std::numeric_limits<double>::infinity())), "2026-12-26 10:15:00");
    EXPECT_EQ(Clock::Format(start.AddSeconds(std::nan(""))), "2026-12-26 10:15:00");
    EXPECT_EQ(Clock::Format(start.AddSeconds(3600)), "2026-12-26 11:15:00");
}

TEST(Clock, JumpsThatLeaveTheCalendarAreRefusedAndChangeNothing) {
    Engine engine{EngineOptions{}};
    Clock::Set(*Clock::Parse("2026-12-26 10:15:00"), 0);
    EXPECT_FALSE(Clock::Shift(1e19));
    // 1e12 seconds is about 31,700 years, far before year 1. Shift refuses such a jump whole,
    // where AddSeconds would stop at the edge.
    EXPECT_FALSE(Clock::Shift(-1e12));
    EXPECT_FALSE(Clock::Shift(std::numeric_limits<double>::infinity()));
    EXPECT_EQ(Clock::Format(Clock::UtcNow()), "2026-12-26 10:15:00");
    EXPECT_TRUE(Clock::Shift(86400));
    EXPECT_EQ(Clock::Format(Clock::UtcNow()), "2026-12-27 10:15:00");
    // The clock is static, so the date set here would otherwise reach later tests.
    Clock::Reset();
}

}  // namespace

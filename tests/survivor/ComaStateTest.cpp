/*
 * Checks the coma that begins at zero health and ends after 3600 seconds on its timer, including
 * speed-ups, pausing and time spent away. Some tests drive the static ComaState::Tick directly for
 * exact steps, while others create the component and play frames or pause the engine. Time away is
 * computed from a stored timer and a stored time stamp, so those must be in PlayerPrefs before the
 * component is created. Timer, speed and limit are static and shared by all tests here.
 */
#include <gtest/gtest.h>

#include "platform/Clock.h"
#include "platform/Log.h"
#include "platform/PlayerPrefs.h"
#include "platform/Time.h"
#include "survivor/ComaState.h"
#include "survivor/PersonState.h"
#include "survivor/StateControl.h"
#include "SurvivorTestSupport.h"

using platform::Clock;
using platform::PlayerPrefs;

namespace {

class ComaStateTest : public survivortest::EngineTest {
protected:
    ComaState* CreateComa() { return engine->CreateObject("ComaState")->AddComponent<ComaState>(); }
    // A game closed `secondsAgo` during a coma at `timer`.
    static void StoreClosedComa(float timer, double secondsAgo) {
        // The flag, the timer and the closing time together describe an interrupted coma. The
        // stamp is taken relative to Clock::Now, so the time away is exact.
        PlayerPrefs::SetString("coma", "true");
        PlayerPrefs::SetFloat("ComaCounter._Timer", timer);
        PlayerPrefs::SetString("ComaCounter.OutTime", Clock::Format(Clock::Now().AddSeconds(-secondsAgo)));
    }
    // Runs the coma clock on game time in steps of `step` seconds (finer during a speed-up, where
    // a step counts a thousand times), until the coma ends or `limit`.
    static double SecondsUntilAwake(float step, double limit) {
        // Counts the seconds handed to Tick, not those on the coma timer. If the survivor never
        // wakes, the result is about `limit`, which fails the caller's check.
        double elapsed = 0;
        while (ComaState::IsComa && elapsed < limit) {
            // A fast step of 0.01 s moves the timer by 10 s. A step of 1 s would move it by 1000 s
            // and jump far past the limit.
            float s = ComaState::SpeedUp ? 0.01f : step;
            ComaState::Tick(s);
            elapsed += s;
        }
        return elapsed;
    }
};

TEST_F(ComaStateTest, ZeroHealthClearsBleedingAndPoisonAndStartsTheComa) {
    CreateComa();
    PersonState::AddBleeding();
    PersonState::AddPoison();
    PersonState::SetHealth(0);
    Play(1.0 / 60);
    EXPECT_TRUE(ComaState::IsComa);
    EXPECT_FALSE(PersonState::GetBleeding());
    EXPECT_FALSE(PersonState::GetPoison());
}

TEST_F(ComaStateTest, AnHourOfGameTimeWakesTheSurvivorWithHalfHealth) {
    PersonState::SetHealth(0);
    // A tick of zero length starts the coma without using up any of its hour.
    ComaState::Tick(0);
    EXPECT_NEAR(SecondsUntilAwake(1.0f, 4000), 3600, 0.5);
    EXPECT_EQ(PersonState::GetHealth(), 50);
    EXPECT_EQ(ComaState::_Timer, 0.0f);
    EXPECT_EQ(PlayerPrefs::GetString("coma", ""), "false");
    // One more tick must not start the coma again, since health is now above zero.
    ComaState::Tick(1);
    EXPECT_FALSE(ComaState::IsComa);
}

TEST_F(ComaStateTest, SpeedUpsRunTheClockAThousandTimesFasterUntilTheirLimit) {
    struct Case {
        float startTimer;
        float speedUp;
        double gameSecondsToWake;
        double within;
    };
    // In the first case the timer has 3600 - 100 = 3500 s left, which takes 3.5 s at a thousand
    // times the speed, so the coma ends before the speed-up reaches its limit.
    const Case cases[] = {
        {100, ComaState::CrystalSpeedUpSeconds, 3.5, 0.1},
        // The speed-up notices its limit one step late and still runs fast in that step: two fast
        // steps of 10 s each beyond 2400, then the remaining 1180 s at normal speed.
        {600, ComaState::VideoSpeedUpSeconds, 1.82 + 1180, 1.0},
    };
    for (const Case& c : cases) {
        // The test framework has already run SetUp once before the body and runs TearDown once
        // after it. With the calls in this loop, the fixture must bear each of them twice in a
        // row.
        SetUp();
        PersonState::SetHealth(0);
        ComaState::Tick(0);
        ComaState::_Timer = c.startTimer;
        // The limit is a point on the coma timer, not a duration, so it is derived from the timer
        // just set.
        ComaState::SpeedLimit = ComaState::_Timer + c.speedUp;
        ComaState::SpeedUp = true;
        double elapsed = SecondsUntilAwake(1.0f, 5000);
        SCOPED_TRACE(testing::Message() << "speed-up of " << c.speedUp << " s at " << c.startTimer);
        EXPECT_NEAR(elapsed, c.gameSecondsToWake, c.within);
        EXPECT_EQ(PersonState::GetHealth(), 50);
        EXPECT_FALSE(ComaState::SpeedUp);
        EXPECT_EQ(ComaState::Speed, 1);
        EXPECT_EQ(ComaState::SpeedLimit, 0.0f);
        TearDown();
    }
}

TEST_F(ComaStateTest, VideoSpeedUpFallsBackToRealSpeedAfterHalfAnHour) {
    PersonState::SetHealth(0);
    ComaState::Tick(0);
    ComaState::_Timer = 600;
    ComaState::SpeedLimit = 2400;
    ComaState::SpeedUp = true;
    while (ComaState::SpeedUp) ComaState::Tick(0.01f);
    // Steps of 10 s pass the limit of 2400 by one or two steps, so both 2410 and 2420 have to be
    // accepted.
    EXPECT_NEAR(ComaState::_Timer, 2410, 11);
    float before = ComaState::_Timer;
    ComaState::Tick(1);
    EXPECT_FLOAT_EQ(ComaState::_Timer - before, 1);
    EXPECT_TRUE(ComaState::IsComa);
}

TEST_F(ComaStateTest, TimeScaleZeroStopsTheComaClock) {
    CreateComa();
    PersonState::SetHealth(0);
    Play(1);
    float before = ComaState::_Timer;
    // Play goes on for ten seconds, but with a time scale of zero no game time passes, so the
    // timer must stay exactly equal.
    platform::Time::SetTimeScale(0);
    Play(10);
    EXPECT_EQ(ComaState::_Timer, before);
}

TEST_F(ComaStateTest, HealingOutsideTheWakeUpEndsTheComaAndClearsItsClock) {
    PersonState::SetHealth(0);
    ComaState::Tick(0);
    ComaState::_Timer = 1500;
    ComaState::SpeedLimit = 3300;
    ComaState::SpeedUp = true;
    ComaState::Tick(0.01f);
    // The survivor is healed in the middle of a speed-up, so the next tick has to clear the timer,
    // the limit and the speed-up together. Anything left over would shorten the second coma
    // measured below.
    PersonState::SetHealth(30);
    ComaState::Tick(0.01f);
    EXPECT_FALSE(ComaState::IsComa);
    EXPECT_EQ(ComaState::_Timer, 0);
    EXPECT_FALSE(ComaState::SpeedUp);
    EXPECT_EQ(ComaState::SpeedLimit, 0);

    PersonState::SetHealth(0);
    ComaState::Tick(0);
    EXPECT_NEAR(SecondsUntilAwake(1.0f, 4000), 3600, 0.5) << "the next coma lasts its full hour at normal speed";
}

TEST_F(ComaStateTest, TimeAwayIsAddedToTheComaAtCreation) {
    struct Case {
        double minutesAway;
        bool stillInComa;
        float timer;
        int health;
    };
    // From a stored timer of 1000, 40 minutes add 2400 and give 3400, still under 3600. 45 minutes
    // add 2700 and give 3700, so the survivor wakes with half health and the timer cleared.
    const Case cases[] = {
        {40, true, 3400, 0},
        {45, false, 0, 50},
    };
    for (const Case& c : cases) {
        SetUp();
        StoreClosedComa(1000, c.minutesAway * 60);
        PlayerPrefs::SetInt("health", 0);
        engine->CreateObject("StateControl")->AddComponent<StateControl>();
        CreateComa();
        SCOPED_TRACE(testing::Message() << c.minutesAway << " minutes away");
        EXPECT_EQ(ComaState::IsComa, c.stillInComa);
        EXPECT_NEAR(ComaState::_Timer, c.timer, 0.01f);
        EXPECT_EQ(PersonState::GetHealth(), c.health);
        Play(0.5);
        EXPECT_EQ(ComaState::IsComa, c.stillInComa) << "stored health 0 must not start a fresh coma";
        TearDown();
    }
}

TEST_F(ComaStateTest, StampThatIsMissingUnreadableOrInTheFutureAddsNothing) {
    struct Case {
        const char* stamp;
        bool logged;
    };
    // Kept in a named string because the case table holds only a pointer to its characters.
    const std::string future = Clock::Format(Clock::Now().AddSeconds(3600));
    // Text that cannot be used as a date is logged, and so is the year 1 stamp. A missing stamp
    // and one an hour ahead are ignored silently.
    const Case cases[] = {{"", false}, {"garbage", true}, {"01.01.0001 00:00:00", true}, {future.c_str(), false}};
    for (const Case& c : cases) {
        SetUp();
        PlayerPrefs::SetString("coma", "true");
        PlayerPrefs::SetFloat("ComaCounter._Timer", 1000);
        if (*c.stamp) PlayerPrefs::SetString("ComaCounter.OutTime", c.stamp);
        PlayerPrefs::SetInt("health", 0);
        // The capture has to begin before the state is loaded and the component created, or a
        // message logged there would be missed.
        platform::LogCapture log;
        PersonState::LoadHealthState();
        CreateComa();
        EXPECT_TRUE(ComaState::IsComa) << c.stamp;
        EXPECT_EQ(ComaState::_Timer, 1000.0f) << c.stamp;
        EXPECT_EQ(log.Contains("is not a date"), c.logged) << c.stamp;
        TearDown();
    }
}

TEST_F(ComaStateTest, ClosingDuringASpeedUpSavesItsEndPoint) {
    CreateComa();
    PersonState::SetHealth(0);
    Play(1.0 / 60);
    ComaState::_Timer = 600;
    ComaState::SpeedLimit = 2400;
    ComaState::SpeedUp = true;
    engine->Pause(true);
    EXPECT_EQ(PlayerPrefs::GetString("coma", ""), "true");
    // The limit of 2400 is saved in place of the current 600, so the speed-up is paid out in full
    // at closing. The 100 seconds away then bring the timer to 2500.
    EXPECT_EQ(PlayerPrefs::GetFloat("ComaCounter._Timer", -1), 2400.0f);
    EXPECT_EQ(PlayerPrefs::GetString("ComaCounter.OutTime", ""), Clock::Format(Clock::Now()));

    Clock::Shift(100);
    engine->Pause(false);
    EXPECT_NEAR(ComaState::_Timer, 2500, 0.01f);
    EXPECT_FALSE(ComaState::SpeedUp) << "the saved speed-up counts as finished";
    Play(1);
    EXPECT_NEAR(ComaState::_Timer, 2501, 0.05f);
}

TEST_F(ComaStateTest, ComaEndedByTimeAwayLeavesNoSpeedUpForTheNext) {
    CreateComa();
    PersonState::SetHealth(0);
    Play(1.0 / 60);
    ComaState::SpeedLimit = ComaState::_Timer + 1800;
    ComaState::SpeedUp = true;
    engine->Pause(true);
    // The saved end point of about 1800 plus 7200 s away is far beyond 3600, so the coma ends on
    // return without a single tick.
    Clock::Shift(2 * 3600);
    engine->Pause(false);
    EXPECT_FALSE(ComaState::IsComa);
    EXPECT_EQ(PersonState::GetHealth(), 50);
    EXPECT_FALSE(ComaState::SpeedUp);
    EXPECT_EQ(ComaState::SpeedLimit, 0);
    EXPECT_EQ(ComaState::Speed, 1);
}

}  // namespace

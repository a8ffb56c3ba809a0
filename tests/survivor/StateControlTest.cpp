/*
 * Follows the survivor controller from creation through play, pause and resume. Creation loads
 * vitals and inventory from the store and credits stamina for the time since the stored quit date,
 * so tests write the keys first and create the controller afterwards. From then on a short tick
 * keeps the zero state and the store current, and a minute tick applies decay and stamina
 * regeneration. Play advances the game, while Clock::Shift moves only the date, as time spent away
 * does.
 */
#include <gtest/gtest.h>

#include "platform/Clock.h"
#include "platform/Device.h"
#include "platform/Input.h"
#include "platform/Log.h"
#include "platform/PlayerPrefs.h"
#include "platform/SceneManager.h"
#include "platform/Time.h"
#include "survivor/ComaState.h"
#include "survivor/DataKeeper.h"
#include "survivor/PersonResources.h"
#include "survivor/PersonState.h"
#include "survivor/StateControl.h"
#include "SurvivorTestSupport.h"

using platform::Clock;
using platform::PlayerPrefs;

namespace {

class StateControlTest : public survivortest::EngineTest {
protected:
    // Loading is finished when AddComponent returns, so tests read PersonState at once without
    // running a frame.
    StateControl* CreateController() {
        auto* object = engine->CreateObject("StateControl");
        return object->AddComponent<StateControl>();
    }
    // A stamina quit date `secondsAgo` in the past (negative: in the future).
    static void StampEnergy(double secondsAgo) {
        PlayerPrefs::SetString("ParametrsForSave.Energy", Clock::Format(Clock::Now().AddSeconds(-secondsAgo)));
    }
    // The keys differ from the method names: "food" is what GetHungry returns and "water" is what
    // GetDry returns.
    static void StoreVitals(int health, int food, int water, int energy) {
        PlayerPrefs::SetInt("health", health);
        PlayerPrefs::SetInt("food", food);
        PlayerPrefs::SetInt("water", water);
        PlayerPrefs::SetInt("energy", energy);
    }
};

// Only whole minutes count: 659 seconds are 10 minutes, so 50 becomes 60, while 59 seconds give
// nothing. Five hours would be 300 points, and the stamina stops at 100. A quit date in the future
// gives nothing and takes nothing.
TEST_F(StateControlTest, TimeAwayCreditsOneStaminaPerWholeMinuteAndNothingElse) {
    struct Case {
        double away;
        int energy;
        int expected;
    };
    const Case cases[] = {
        {10 * 60 + 59, 50, 60},
        {5 * 3600, 20, 100},
        {59, 50, 50},
        {-3600, 50, 50},  // the clock was set back
    };
    for (const Case& c : cases) {
        // Each row needs an engine of its own, because a second controller beside a living one
        // destroys itself without loading.
        SetUp();
        StoreVitals(70, 60, 40, c.energy);
        StampEnergy(c.away);
        // Hunger and thirst get equally old dates, to show that time away does not lower them.
        PlayerPrefs::SetString("ParametrsForSave.Hunger", Clock::Format(Clock::Now().AddSeconds(-c.away)));
        PlayerPrefs::SetString("ParametrsForSave.Dry", Clock::Format(Clock::Now().AddSeconds(-c.away)));
        CreateController();
        SCOPED_TRACE(testing::Message() << "away " << c.away << " s");
        EXPECT_EQ(PersonState::GetEnergy(), c.expected);
        EXPECT_EQ(PersonState::GetHealth(), 70);
        EXPECT_EQ(PersonState::GetHungry(), 60);
        EXPECT_EQ(PersonState::GetDry(), 40);
        TearDown();
    }
}

// The empty entry stands for no stored date and must stay silent. The others are present but
// unreadable: a different date layout, a word, and a month 13. They are logged and treated as no
// time away.
TEST_F(StateControlTest, UnreadableOrMissingStampCreditsNothing) {
    for (const char* stamp : {"", "12/26/2025 10:15:00 AM", "yesterday", "2025-13-40 99:00:00"}) {
        SetUp();
        StoreVitals(100, 100, 100, 30);
        if (*stamp) PlayerPrefs::SetString("ParametrsForSave.Energy", stamp);
        platform::LogCapture log;
        CreateController();
        EXPECT_EQ(PersonState::GetEnergy(), 30) << stamp;
        EXPECT_EQ(log.Contains("is not a date"), *stamp != '\0') << stamp;
        TearDown();
    }
}

TEST_F(StateControlTest, CreationLoadsTheSurvivorAndTheInventory) {
    // Four different numbers, so that a loader reading another vital's key would be noticed.
    StoreVitals(33, 44, 55, 66);
    PlayerPrefs::SetInt("PersonState.Poison", 1);
    PlayerPrefs::SetInt("BoostedHealth", 1);
    PlayerPrefs::SetInt("BoostedHealthValue", 12);
    PlayerPrefs::SetInt("PersonResources.Crystals", 25);
    CreateController();
    EXPECT_EQ(PersonState::GetHealth(), 33);
    EXPECT_EQ(PersonState::GetHungry(), 44);
    EXPECT_EQ(PersonState::GetDry(), 55);
    EXPECT_EQ(PersonState::GetEnergy(), 66);
    EXPECT_TRUE(PersonState::GetPoison());
    // The boost loads as stored although health is only 33; loading does not ask for a full vital.
    EXPECT_EQ(PersonState::HealthBoost, 12);
    EXPECT_EQ(PersonResources::GetResource(PersonResources::AvailibleResources::Crystals), 25);
}

TEST_F(StateControlTest, SecondControllerDestroysItselfWithoutLoading) {
    CreateController();
    // Memory now says 12 and the store 90, so a second load would be visible as 90.
    PersonState::SetEnergy(12);
    PlayerPrefs::SetInt("energy", 90);
    StateControl* second = CreateController();
    // Taken while the object still exists. The reference turns false once the object is gone,
    // whereas the plain pointer must not be used after the frames below.
    platform::Ref<platform::GameObject> secondObject(&second->gameObject());
    EXPECT_EQ(PersonState::GetEnergy(), 12);
    Play(0.1);
    EXPECT_FALSE(secondObject);
    EXPECT_TRUE(StateControl::instance);
}

// Health drops from 20 to 11 in a single tick. Poison alone takes 5, as the boost test shows, so
// bleeding and the empty water add the other 4. Food loses 2, stamina gains 1, and water stays at
// 0 instead of going negative.
TEST_F(StateControlTest, DecayTickWithBleedingPoisonAndNoWaterTakesNineHealth) {
    StoreVitals(20, 50, 0, 50);
    PlayerPrefs::SetInt("PersonState.Bleeding", 1);
    PlayerPrefs::SetInt("PersonState.Poison", 1);
    CreateController();
    // Stops just short of the first minute; the next 0.2 seconds cross it. The zero state is
    // already set here because it follows the short tick and not the decay.
    Play(59.9);
    EXPECT_EQ(PersonState::GetHealth(), 20) << "no decay before the first minute";
    EXPECT_TRUE(PersonState::GetZero());
    Play(0.2);
    EXPECT_EQ(PersonState::GetHealth(), 11);
    EXPECT_EQ(PersonState::GetDry(), 0);
    EXPECT_EQ(PersonState::GetHungry(), 48);
    EXPECT_EQ(PersonState::GetEnergy(), 51);
}

// Poison costs 5 a minute. The first minute leaves 2 of the 7 boost points; the second uses those
// 2 and takes 3 from health, which gives 97.
TEST_F(StateControlTest, HealthBoostTakesTheDecayFirst) {
    StoreVitals(100, 50, 50, 50);
    PlayerPrefs::SetInt("PersonState.Poison", 1);
    PlayerPrefs::SetInt("BoostedHealth", 1);
    PlayerPrefs::SetInt("BoostedHealthValue", 7);
    CreateController();
    Play(60.1);
    EXPECT_EQ(PersonState::GetHealth(), 100);
    EXPECT_EQ(PersonState::HealthBoost, 2);
    Play(60);
    EXPECT_EQ(PersonState::GetHealth(), 97);
    EXPECT_FALSE(PersonState::IsHealthBoost);
}

// During a coma the minute tick still adds stamina but skips decay. After waking, one minute costs
// 2 water and 2 food, and the minute spent in the coma is not charged later.
TEST_F(StateControlTest, InAComaOnlyStaminaMoves) {
    StoreVitals(0, 50, 50, 50);
    PlayerPrefs::SetInt("PersonState.Bleeding", 1);
    CreateController();
    ComaState::IsComa = true;
    Play(60.1);
    EXPECT_EQ(PersonState::GetEnergy(), 51);
    EXPECT_EQ(PersonState::GetDry(), 50);
    EXPECT_EQ(PersonState::GetHungry(), 50);
    EXPECT_EQ(PersonState::GetHealth(), 0);
    EXPECT_FALSE(PersonState::GetZero()) << "a coma clears the zero state";
    ComaState::IsComa = false;
    PersonState::SetHealth(50);
    Play(60);
    EXPECT_EQ(PersonState::GetDry(), 48);
    EXPECT_EQ(PersonState::GetHungry(), 48);
}

// The state is not set by creation but by the first short tick, hence the waits of 0.12 seconds.
// One point of water is enough to end it.
TEST_F(StateControlTest, ZeroStateFollowsWaterWithinATenthOfASecond) {
    StoreVitals(80, 0, 0, 50);
    CreateController();
    EXPECT_FALSE(PersonState::GetZero());
    Play(0.12);
    EXPECT_TRUE(PersonState::GetZero());
    PersonState::SetDry(1);
    Play(0.12);
    EXPECT_FALSE(PersonState::GetZero());
    PersonState::SetDry(50);
    PersonState::SetHungry(0);
    Play(0.2);
    EXPECT_FALSE(PersonState::GetZero()) << "hunger alone never sets it";
}

TEST_F(StateControlTest, TimeScaleZeroFreezesBothTicks) {
    StoreVitals(50, 50, 50, 50);
    PlayerPrefs::SetInt("PersonState.Bleeding", 1);
    CreateController();
    platform::Time::SetTimeScale(0);
    // With the key removed, any write during the frozen three minutes would bring it back. Once
    // time runs again, 0.2 seconds are enough for it to reappear.
    PlayerPrefs::DeleteKey("energy");
    Play(180);
    EXPECT_FALSE(PlayerPrefs::HasKey("energy")) << "the stamina is not written while frozen";
    EXPECT_EQ(PersonState::GetHealth(), 50);
    EXPECT_EQ(PersonState::GetEnergy(), 50);
    platform::Time::SetTimeScale(1);
    Play(0.2);
    EXPECT_EQ(PlayerPrefs::GetInt("energy", -1), 50);
}

// An upgraded storage gives 3 stamina a minute: 10, 13, 16. Setting the level back to 0 does not
// lower the rate, but emptying the whole store does, and the next minute adds only 1.
TEST_F(StateControlTest, UpgradedStorageRegeneratesThreePerMinuteUntilTheProgressReset) {
    StoreVitals(100, 100, 100, 10);
    PlayerPrefs::SetInt("ModificationLevelStorage", 1);
    StateControl* control = CreateController();
    Play(60.1);
    EXPECT_EQ(PersonState::GetEnergy(), 13);
    PlayerPrefs::SetInt("ModificationLevelStorage", 0);
    Play(60);
    EXPECT_EQ(PersonState::GetEnergy(), 16) << "an upgrade once seen stays";
    PlayerPrefs::DeleteAll();
    PersonState::SetEnergy(10);
    Play(60);
    EXPECT_EQ(PersonState::GetEnergy(), 11);
    EXPECT_EQ(control->StaminaStep(), 1);
}

// 600 seconds give 10 points, so 10 becomes 20. At the upgraded rate it would have been 40.
TEST_F(StateControlTest, TimeAwayStaysOnePerMinuteWithAnUpgradedStorage) {
    StoreVitals(100, 100, 100, 10);
    PlayerPrefs::SetInt("ModificationLevelStorage", 2);
    StampEnergy(600);
    CreateController();
    EXPECT_EQ(PersonState::GetEnergy(), 20);
}

TEST_F(StateControlTest, PauseWritesInventoryStampsAndSurvivorAndResumeCreditsTheGap) {
    StoreVitals(90, 80, 70, 40);
    CreateController();
    // Written straight into the array because AddResource would store it at once; the 6 found in
    // the store must then come from the pause.
    PersonResources::Resource[static_cast<int>(PersonResources::AvailibleResources::Fish)] = 6;
    PersonState::SetHungry(12);
    engine->Pause(true);
    EXPECT_EQ(PlayerPrefs::GetInt("PersonResources.Fish", -1), 6);
    EXPECT_EQ(PlayerPrefs::GetInt("food", -1), 12);
    for (const char* key : {"ParametrsForSave.Energy", "ParametrsForSave.Hunger", "ParametrsForSave.Dry"})
        EXPECT_EQ(PlayerPrefs::GetString(key, ""), Clock::Format(Clock::Now())) << key;
    // 30 minutes and 30 seconds away are 30 whole minutes, so the stamina goes from 40 to 70.
    Clock::Shift(30 * 60 + 30);
    engine->Pause(false);
    EXPECT_EQ(PersonState::GetEnergy(), 70);
    EXPECT_EQ(PersonState::GetHungry(), 12) << "nothing is reloaded on resume";
}

// A crash or a lost display must cost at most the last second: what a pause writes also reaches
// the store once a second while the game runs, and the quit dates stay at the pause while paused.
TEST_F(StateControlTest, VitalsInventoryAndQuitDatesReachTheStoreWithinASecondWithoutAPause) {
    StoreVitals(90, 95, 95, 40);
    CreateController();
    // Lets the first minute tick pass, with the next due at 120 seconds. The numbers set below
    // then reach the store without decay changing them first.
    Play(75);
    PersonState::SetHungry(77);
    PersonState::SetDry(60);
    PersonResources::Resource[static_cast<int>(PersonResources::AvailibleResources::Fish)] = 3;
    Play(1.05);
    EXPECT_EQ(PlayerPrefs::GetInt("food", -1), 77);
    EXPECT_EQ(PlayerPrefs::GetInt("water", -1), 60);
    EXPECT_EQ(PlayerPrefs::GetInt("PersonResources.Fish", -1), 3);
    EXPECT_EQ(PlayerPrefs::GetString("ParametrsForSave.Energy", ""), Clock::Format(Clock::Now()));
    engine->Pause(true);
    const std::string paused = PlayerPrefs::GetString("ParametrsForSave.Energy", "");
    Clock::Shift(600);
    // Frames still run while paused. If they renewed the quit date, the 600 seconds away would
    // shrink and the resume would credit too little.
    Play(3);
    EXPECT_EQ(PlayerPrefs::GetString("ParametrsForSave.Energy", ""), paused) << "the time away is kept";
}

TEST_F(StateControlTest, BackKeyLeavesCampAndMapForTheStartScreenAndIgnoresOtherScenes) {
    CreateController();
    for (const char* scene : {"Bush", "Event", "Comics"}) {
        // Only the name is changed, so no scene is loaded and the same controller sees every key
        // press.
        engine->ActiveScene().name = scene;
        platform::Input::PushBackKey();
        Play(2.0 / 60);
        EXPECT_EQ(platform::SceneManager::ActiveSceneName(), scene);
        EXPECT_FALSE(platform::Device::QuitRequested());
    }
    engine->ActiveScene().name = "Map";
    platform::Input::PushBackKey();
    Play(2.0 / 60);
    EXPECT_EQ(platform::SceneManager::ActiveSceneName(), "Start");
    // The same key on the start screen asks to quit instead of changing the scene.
    platform::Input::PushBackKey();
    Play(2.0 / 60);
    EXPECT_TRUE(platform::Device::QuitRequested() || engine->QuitRequested());
}

TEST_F(StateControlTest, GodModeRefillsHealthAndStaminaAndEndsTheBoosts) {
    StoreVitals(10, 50, 50, 5);
    CreateController();
    PersonState::AddEnergyWithBoost(200);
    PersonState::GodModeOn();
    // Lowered after the mode is switched on, so the return to 100 must come from the running tick
    // and not from GodModeOn alone.
    PersonState::SetEnergy(5);
    Play(0.12);
    EXPECT_EQ(PersonState::GetHealth(), 100);
    EXPECT_EQ(PersonState::GetEnergy(), 100);
    EXPECT_FALSE(PersonState::IsEnergyBoost);
}

}  // namespace

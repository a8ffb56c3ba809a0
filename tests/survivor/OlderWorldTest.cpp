/*
 * Checks the older coma, in which WorldControl notices zero health and ComaCounter keeps the time
 * and shows it in two texts, along with the window that offers to shorten it. MakeWorld builds
 * both components, and the tests then play frames so that they act on each other. ComaCounter's
 * timer, limit and speed-up flag are static, so the fixture resets them around each test. Values
 * read at start-up, such as stored coma data and network state, must be set before MakeWorld.
 */
#include <gtest/gtest.h>

#include "platform/Clock.h"
#include "platform/Device.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/PlayerPrefs.h"
#include "platform/sdk/AnalyticsSdk.h"
#include "platform/ui/Text.h"
#include "services/UnityAds.h"
#include "survivor/ComaCounter.h"
#include "survivor/WorldControl.h"
#include "survivor/comaWindow.h"
#include "SurvivorTestSupport.h"

using platform::AnalyticsSdk;
using platform::Clock;
using platform::GameObject;
using platform::PlayerPrefs;
using Kind = PersonResources::AvailibleResources;

namespace {

class OlderWorldTest : public survivortest::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // The static counter would otherwise carry a timer or speed-up from an earlier test into
        // this one.
        ComaCounter::Reset();
        AnalyticsSdk::Reset();
        UnityAds::Reset();
    }
    void TearDown() override {
        EngineTest::TearDown();
        ComaCounter::Reset();
        AnalyticsSdk::Reset();
    }
    // The older world's controller and coma counter, as the older scenes hold them.
    void MakeWorld(float limitTime = 60) {
        GameObject* worldObject = engine->CreateObject("WorldControl");
        worldObject->SetTag("WorldControl");
        world = worldObject->AddComponent<WorldControl>();
        world->limitTime = limitTime;
        GameObject* counterObject = engine->CreateObject("ComaCounter");
        first = engine->CreateObject("Text1", counterObject)->AddComponent<platform::Text>();
        second = engine->CreateObject("Text2", counterObject)->AddComponent<platform::Text>();
        counter = counterObject->AddComponent<ComaCounter>();
        // Both texts are assigned after the component is added but before a frame runs, so the
        // first update already finds them.
        counter->comaCounterText = first;
        counter->comaCounterText2 = second;
    }
    WorldControl* world = nullptr;
    ComaCounter* counter = nullptr;
    platform::Text* first = nullptr;
    platform::Text* second = nullptr;
};

TEST_F(OlderWorldTest, ZeroHealthStartsTheOlderComaOnceAndBothTimersCountDownFromAnHour) {
    engine->ActiveScene().name = "WorldScreen";
    MakeWorld();
    Play(0.1);
    // An old timer value is planted so that the restart shows: without it, a counter that merely
    // went on from zero would look the same.
    ComaCounter::_Timer = 1234;
    PersonState::AddBleeding();
    PersonState::SetHealth(0);
    Play(1.0 / 60);
    EXPECT_TRUE(world->ComaState);
    EXPECT_EQ(PlayerPrefs::GetString("coma", ""), "true");
    EXPECT_FALSE(PersonState::GetBleeding());
    EXPECT_LT(ComaCounter::_Timer, 1.0f) << "the counter restarts";
    // A marker replaces the stored flag. If the start of the coma ran again on a later frame, it
    // would write "true" over it.
    PlayerPrefs::SetString("coma", "written once");
    Play(1);
    EXPECT_EQ(PlayerPrefs::GetString("coma", ""), "written once");
    EXPECT_TRUE(ComaCounter::IsComa);
    // Slightly more than one second has passed, so just under 3599 s remain, and cutting to whole
    // seconds gives 59:58.
    EXPECT_EQ(first->GetText(), "00:59:58");
    EXPECT_EQ(second->GetText(), first->GetText());
}

TEST_F(OlderWorldTest, WakeUpClearsTheWorldsComaAndDecayResumes) {
    PlayerPrefs::SetInt("water", 50);
    MakeWorld(60);
    Play(0.1);
    PersonState::SetHealth(0);
    // This is longer than the limitTime of 60, so decay would have shown by now if the coma did
    // not hold it back.
    Play(60.5);
    EXPECT_EQ(PersonState::GetDry(), 50) << "no decay in a coma";
    // About 3540 s are left on the counter, so waking within the next four seconds needs the
    // speed-up. The limit lies beyond the end of the coma, so waking itself has to clear the
    // speed-up.
    ComaCounter::SpeedLimit = ComaCounter::_Timer + 3600;
    ComaCounter::SpeedUp = true;
    Play(4);
    EXPECT_FALSE(world->ComaState);
    EXPECT_FALSE(ComaCounter::IsComa);
    EXPECT_EQ(PersonState::GetHealth(), 50);
    EXPECT_FALSE(ComaCounter::SpeedUp);
    EXPECT_EQ(PlayerPrefs::GetString("coma", ""), "false");
    Play(60);
    // After waking, a minute of play takes 2 from the 50 that the coma had preserved.
    EXPECT_EQ(PersonState::GetDry(), 48);
}

TEST_F(OlderWorldTest, OlderComaCountsNoTimeAwayWithoutNetwork) {
    struct Case {
        platform::NetworkReachability reach;
        float timer;
    };
    // The stamp is 600 s old, so with a network the timer goes from 1000 to 1600. Without one it
    // stays at 1000 and the lost connection is logged.
    for (Case c : {Case{platform::NetworkReachability::NotReachable, 1000},
                   Case{platform::NetworkReachability::ReachableViaLocalArea, 1600}}) {
        SetUp();
        platform::Device::SetReachability(c.reach);
        PlayerPrefs::SetString("coma", "true");
        PlayerPrefs::SetInt("health", 0);
        PlayerPrefs::SetFloat("ComaCounter._Timer", 1000);
        PlayerPrefs::SetString("ComaCounter.OutTime", Clock::Format(Clock::Now().AddSeconds(-600)));
        platform::LogCapture log;
        MakeWorld();
        Play(1.0 / 60);
        EXPECT_NEAR(ComaCounter::_Timer, c.timer, 0.5f);
        EXPECT_EQ(log.Contains("Connection lost"), c.reach == platform::NetworkReachability::NotReachable);
        TearDown();
    }
}

TEST_F(OlderWorldTest, CrystalOfferNeedsTwentyCrystals) {
    GameObject* store = engine->CreateObject("Store");
    store->SetActive(false);
    GameObject* windowObject = engine->CreateObject("ComaWindow");
    auto* window = windowObject->AddComponent<comaWindow>();
    window->Store = store;

    // One crystal short, the window opens the store, and neither a speed-up nor an event may
    // follow.
    PersonResources::Resource[static_cast<int>(Kind::Crystals)] = 19;
    window->Crystals();
    EXPECT_TRUE(store->activeSelf());
    EXPECT_FALSE(ComaCounter::SpeedUp);
    EXPECT_TRUE(AnalyticsSdk::RecentNames().empty());

    // Hidden again, so the check after the paid purchase shows that buying does not open the
    // store.
    store->SetActive(false);
    PersonResources::Resource[static_cast<int>(Kind::Crystals)] = 20;
    ComaCounter::_Timer = 300;
    window->Crystals();
    EXPECT_EQ(PersonResources::GetResource(Kind::Crystals), 0);
    EXPECT_TRUE(ComaCounter::SpeedUp);
    // The limit is the current timer plus an hour: 300 + 3600 = 3900.
    EXPECT_EQ(ComaCounter::SpeedLimit, 3900.0f);
    EXPECT_FALSE(windowObject->activeSelf());
    EXPECT_FALSE(store->activeSelf());
    EXPECT_EQ(AnalyticsSdk::RecentNames(), (std::vector<std::string>{"CONTENT_UnconsciousTimeLose_ForCrystals_1"}));
}

TEST_F(OlderWorldTest, VideoOfferWorksOnlyWhileItsOptionIsShown) {
    GameObject* windowObject = engine->CreateObject("ComaWindow");
    GameObject* offer = engine->CreateObject("Video", windowObject);
    auto* window = windowObject->AddComponent<comaWindow>();
    window->VideoOffer = offer;
    // With the option hidden, Ads has to do nothing and leave the window open. Once the option is
    // shown, the same call closes the window and requests the video.
    offer->SetActive(false);
    window->Ads();
    EXPECT_TRUE(windowObject->activeSelf());
    offer->SetActive(true);
    window->Ads();
    EXPECT_FALSE(windowObject->activeSelf());
    EXPECT_EQ(UnityAds::AdIndex, 1);
}

}  // namespace

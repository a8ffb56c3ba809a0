/*
 * Fills the stored preferences and the in-memory statics with the values of a game in progress,
 * calls ClearProgress, and checks both sides. A few things must survive: the sound switches, the
 * gift flag, and what belongs to the current run. The rest must return to its starting value. The
 * fixture points the push service at a local server, so the request that cancels a pending
 * notification can be inspected.
 */
#include <gtest/gtest.h>

#include <functional>
#include <set>

#include "ShellTestSupport.h"
#include "platform/LoopbackServer.h"
#include "platform/PrefStore.h"
#include "services/UnityAds.h"
#include "shell/ButtonMethods.h"
#include "survivor/ComaState.h"
#include "tutorials/TutorialConstructorBasics.h"
#include "tutorials/TutorialConstructorBleeding.h"
#include "tutorials/TutorialConstructorCraftBonfire.h"
#include "tutorials/TutorialConstructorCraftStone.h"
#include "tutorials/TutorialConstructorRequirment.h"
#include "tutorials/TutorialConstructorSea.h"
#include "tutorials/TutorialConstructorTasks.h"
#include "tutorials/TutorialEquip.h"
#include "tutorials/TutorialResourceUsage.h"

using platform::PlayerPrefs;
using testsupport::LoopbackServer;

namespace {

class ProgressResetTest : public shelltest::ShellTest {
protected:
    void SetUp() override {
        ShellTest::SetUp();
        platform::Settings::Set("push.baseUrl", server.Url("/"));
        platform::Settings::Set("push.appId", "app-1");
        platform::Settings::Set("push.restKey", "rest-key");
        // The loopback server speaks plain http, which the REST key takes only behind this setting.
        platform::Settings::Set(platform::Http::PlainLoopbackSetting, "true");
        // Answers this one path; its last part is the notification id that the first test stores
        // as push_id.
        server.Answer("/api/v1/notifications/pending-7", 200, R"({"success":true})");
    }
    LoopbackServer server;
};

TEST_F(ProgressResetTest, KeepsOnlyTheSwitchesAndTheGiftFlagAndStartsEveryStateOver) {
    // No scene is loaded in this test, so the notification manager is built by hand, and one frame
    // lets it start.
    Build({{"name", "Notify"}, {"components", {{{"type", "ManagerNotify"}}}}});
    Frames(1);
    // The first three keys must survive and the other six must go. Sounds is stored as 0 on
    // purpose, so that a kept "off" can be told from a deleted key.
    for (auto [key, value] : std::initializer_list<std::pair<const char*, int>>{{"SoundButton.Sounds", 0},
                                                                                {"SoundButton.Music", 1},
                                                                                {"ClearReward.Achieved", 1},
                                                                                {"loadIsAvailible", 1},
                                                                                {"firstStart", 1},
                                                                                {"PrivacyPolicyApplyWindow.Appear", 1},
                                                                                {"TutorialConstructor.Step", 30},
                                                                                {"MapData.OpenedLocations", 3},
                                                                                {"Crystals.AddOnStart", 1}})
        PlayerPrefs::SetInt(key, value);
    // The reset must read this id before it deletes the key: the key has to be gone afterwards,
    // yet the request must still carry the id.
    PlayerPrefs::SetString("push_id", "pending-7");
    // From here on the values live in statics. Clearing the store alone would leave them as they
    // are, so each is moved away from its starting value.
    PersonResources::SetResource(PersonResources::AvailibleResources::Crystals, 40);
    PersonState::SetHealth(12);
    ComaState::IsComa = true;
    ComaState::_Timer = 900;
    MapData::OpenedLocations = 3;
    Tasks::CurrentMission = 4;
    TutorialConstructor::Step = 30;
    // The eight later tutorials that a new save starts over.
    int* const laterSteps[] = {&TutorialConstructorBasics::Step,
                               &TutorialConstructorCraftStone::Step,
                               &TutorialConstructorCraftBonfire::Step,
                               &TutorialConstructorTasks::Step,
                               &TutorialConstructorRequirment::Step,
                               &TutorialConstructorSea::Step,
                               &TutorialEquip::Step,
                               &TutorialResourceUsage::Step};
    // The expected value after the reset is 1, so 5 shows that the step really changed.
    for (int* step : laterSteps) *step = 5;

    ButtonMethods::ClearProgress();

    std::set<std::string> kept;
    for (auto& entry : PlayerPrefs::Store().All()) {
        // The inventory and the vitals' boosts are stored as empty by their own resets.
        if (entry.key.rfind("PersonResources.", 0) == 0 || entry.key.rfind("Boosted", 0) == 0) {
            // An entry with one of these prefixes may stay in the store, but only with the value
            // 0. It is left out of the set compared below.
            EXPECT_EQ(entry.intValue, 0) << entry.key;
            continue;
        }
        kept.insert(entry.key);
    }
    // Comparing whole sets catches both mistakes: a switch that was lost and a progress key that
    // was left behind.
    EXPECT_EQ(kept, (std::set<std::string>{"SoundButton.Sounds", "SoundButton.Music", "ClearReward.Achieved"}));
    EXPECT_EQ(PlayerPrefs::GetInt("SoundButton.Sounds", 1), 0) << "sound stays off";
    EXPECT_EQ(PlayerPrefs::GetInt("SoundButton.Music", 0), 1);
    EXPECT_EQ(PlayerPrefs::GetInt("ClearReward.Achieved", 0), 1);

    EXPECT_EQ(PersonResources::GetResource(PersonResources::AvailibleResources::Crystals), 0);
    EXPECT_EQ(PersonState::GetHealth(), PersonState::MaxHealth);
    EXPECT_FALSE(ComaState::IsComa);
    EXPECT_EQ(ComaState::_Timer, 0);
    EXPECT_EQ(MapData::OpenedLocations, 0);
    EXPECT_EQ(Tasks::CurrentMission, 0);
    // Episodes count from 1, while missions start at 0.
    EXPECT_EQ(Tasks::CurrentEpisode, 1);
    EXPECT_EQ(TutorialConstructor::Step, 1);
    for (size_t i = 0; i < std::size(laterSteps); ++i) EXPECT_EQ(*laterSteps[i], 1) << "later tutorial " << i;

    // The pending notification is deleted under the id the reset forgot.
    ASSERT_TRUE(FramesUntil([&] { return server.RequestCount() >= 1 && platform::Http::Pending() == 0; }));
    auto requests = server.Requests();
    // The wait above ends once a request has arrived and none is pending, so a count of exactly
    // one also shows that the deletion was not sent twice.
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].method, "DELETE");
    EXPECT_EQ(requests[0].path, "/api/v1/notifications/pending-7");
}

// A new game is not a new process: what belongs to this run, the listeners and the tutorials that
// play once per install stay as they were, while the rest of the survivor's state starts over.
TEST_F(ProgressResetTest, LeavesThisRunsStateAndTheListenersAloneAndStartsTheRestOver) {
    // The handlers are empty because the test compares only the listener's address.
    struct Listener : PersonResources::IPersonResources {
        void onAddResource(PersonResources::AvailibleResources, int) override {}
        void onDecResource(PersonResources::AvailibleResources, int) override {}
    } listener;
    // One piece of state: before moves it away from its default, after tells whether the reset
    // treated it as the description says.
    struct Case {
        const char* what;
        std::function<void()> before;
        std::function<bool()> after;
    };
    // The first five cases must keep the value they were given; the last four must be back at
    // their defaults.
    const Case cases[] = {
        {"god mode stays on", [] { PersonState::GodModeOn(); }, [] { return PersonState::GetGod(); }},
        {"the resources' listener stays", [&] { PersonResources::ChangeListener(&listener); },
         [&] { return PersonResources::ChangeListener() == &listener; }},
        {"the videos counted in this run stay counted", [] { UnityAds::AdCounter = 3; },
         [] { return UnityAds::AdCounter == 3; }},
        {"the board's boost callback stays", [] { BoostsKeeper::Activate = [](int) {}; },
         [] { return static_cast<bool>(BoostsKeeper::Activate); }},
        {"the bleeding tutorial's step stays in memory", [] { TutorialConstructorBleeding::Step = 4; },
         [] { return TutorialConstructorBleeding::Step == 4; }},
        {"the coma's speed-up ends",
         [] {
             // A running speed-up, 1000 with a limit of 1800, must drop back to a speed of 1 and a
             // limit of 0.
             ComaState::SpeedUp = true;
             ComaState::Speed = 1000;
             ComaState::SpeedLimit = 1800;
         },
         [] { return !ComaState::SpeedUp && ComaState::Speed == 1 && ComaState::SpeedLimit == 0; }},
        {"the carried boosts are an empty loaded list", [] { BoostsKeeper::BoostsStore.reset(); },
         [] { return BoostsKeeper::BoostsStore && BoostsKeeper::BoostsStore->empty(); }},
        {"the map's marker and counters clear",
         [] {
             // The marker has two flags, activated and shown, and both must be cleared along with
             // the two map counters.
             Attention::Activate();
             Attention::WasShown = true;
             MapData::FindStatus = 2;
             MapData::BushEnter = 1;
         },
         [] {
             return !Attention::WasActivated && !Attention::WasShown && MapData::FindStatus == 0 &&
                    MapData::BushEnter == 0;
         }},
        {"the survivor is healthy again",
         [] {
             // Bleeding and energy are checked together: the first must be gone and the second
             // must rise from 1 to its maximum.
             PersonState::AddBleeding();
             PersonState::SetEnergy(1);
         },
         [] { return !PersonState::Bleeding && PersonState::GetEnergy() == PersonState::MaxEnergy; }},
    };
    // All cases share a single reset: every state is set first, then cleared once, then checked. A
    // new case must not overwrite what another one has set.
    for (const Case& c : cases) c.before();
    ButtonMethods::ClearProgress();
    for (const Case& c : cases) EXPECT_TRUE(c.after()) << c.what;
    // The listener is a local object while the pointer to it is static, so it is taken out before
    // the function returns.
    PersonResources::ChangeListener(nullptr);
}

TEST_F(ProgressResetTest, ThenContinueStartsANewGame) {
    // Writes only the stored step, as an earlier run would have left it.
    PlayerPrefs::SetInt("TutorialConstructor.Step", 40);
    PlayerPrefs::SetInt("TutorialConstructorSea.Step", 6);
    ButtonMethods::ClearProgress();
    // Reads the step back from the store. Getting 1 instead of 40 shows that the saved step is
    // gone and that a missing one means the beginning.
    TutorialConstructor::LoadStep();
    EXPECT_EQ(TutorialConstructor::Step, 1);
}

}  // namespace

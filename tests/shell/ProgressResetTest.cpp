#include <gtest/gtest.h>

#include <set>

#include "ShellTestSupport.h"
#include "platform/LoopbackServer.h"
#include "platform/PrefStore.h"
#include "shell/ButtonMethods.h"
#include "survivor/ComaState.h"
#include "tutorials/TutorialConstructorBasics.h"
#include "tutorials/TutorialConstructorSea.h"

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
        server.Answer("/api/v1/notifications/pending-7", 200, R"({"success":true})");
    }
    LoopbackServer server;
};

TEST_F(ProgressResetTest, KeepsOnlyTheSwitchesAndTheGiftFlagAndStartsEveryStateOver) {
    Build({{"name", "Notify"}, {"components", {{{"type", "ManagerNotify"}}}}});
    Frames(1);
    for (auto [key, value] : std::initializer_list<std::pair<const char*, int>>{
             {"SoundButton.Sounds", 0}, {"SoundButton.Music", 1}, {"ClearReward.Achieved", 1}, {"loadIsAvailible", 1},
             {"firstStart", 1}, {"PrivacyPolicyApplyWindow.Appear", 1}, {"TutorialConstructor.Step", 30},
             {"MapData.OpenedLocations", 3}, {"Crystals.AddOnStart", 1}})
        PlayerPrefs::SetInt(key, value);
    PlayerPrefs::SetString("push_id", "pending-7");
    PersonResources::SetResource(PersonResources::AvailibleResources::Crystals, 40);
    PersonState::SetHealth(12);
    ComaState::IsComa = true;
    ComaState::_Timer = 900;
    MapData::OpenedLocations = 3;
    Tasks::CurrentMission = 4;
    TutorialConstructor::Step = 30;
    TutorialConstructorBasics::Step = 7;
    TutorialConstructorSea::Step = 5;

    ButtonMethods::ClearProgress();

    std::set<std::string> kept;
    for (auto& entry : PlayerPrefs::Store().All()) {
        // The inventory and the vitals' boosts are stored as empty by their own resets.
        if (entry.key.rfind("PersonResources.", 0) == 0 || entry.key.rfind("Boosted", 0) == 0) {
            EXPECT_EQ(entry.intValue, 0) << entry.key;
            continue;
        }
        kept.insert(entry.key);
    }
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
    EXPECT_EQ(Tasks::CurrentEpisode, 1);
    EXPECT_EQ(TutorialConstructor::Step, 1);
    EXPECT_EQ(TutorialConstructorBasics::Step, 1);
    EXPECT_EQ(TutorialConstructorSea::Step, 1);

    // The pending notification is deleted under the id the reset forgot.
    ASSERT_TRUE(FramesUntil([&] { return server.RequestCount() >= 1 && platform::Http::Pending() == 0; }));
    auto requests = server.Requests();
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].method, "DELETE");
    EXPECT_EQ(requests[0].path, "/api/v1/notifications/pending-7");
}

TEST_F(ProgressResetTest, ThenContinueStartsANewGame) {
    PlayerPrefs::SetInt("TutorialConstructor.Step", 40);
    PlayerPrefs::SetInt("TutorialConstructorSea.Step", 6);
    ButtonMethods::ClearProgress();
    TutorialConstructor::LoadStep();
    EXPECT_EQ(TutorialConstructor::Step, 1);
}

}  // namespace

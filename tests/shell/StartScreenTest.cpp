/*
 * Checks what the start screen does with a stored game: continuing, starting anew, asking first,
 * paying the return gift and switching sound. The tests put progress into PlayerPrefs and the
 * static game state, trigger one action, step some frames and read the active scene or the stored
 * values. Scene changes are read only after frames have run. The Map scene differs from the other
 * generated scenes in holding a ClearReward component, so loading it is what can pay the gift.
 */
#include "shell/MenuControl.h"

#include <gtest/gtest.h>

#include "ShellTestSupport.h"
#include "platform/audio/AudioSource.h"
#include "shell/StartWindow.h"
#include "tutorials/TutorialConstructorSea.h"

using platform::GameObject;
using platform::PlayerPrefs;
using Kind = PersonResources::AvailibleResources;

namespace {

constexpr const char* Empty = R"({"objects": []})";
constexpr const char* GiftScene = R"({"objects": [{"name": "Gift", "components": [{"type": "ClearReward"}]}]})";

class StartScreenTest : public shelltest::ShellTest {
protected:
    platform::EngineOptions Options() override {
        platform::EngineOptions o;
        o.assetsDir = shelltest::AssetsWith(
            {{"Start", Empty}, {"Comics", Empty}, {"Home", Empty}, {"Bush", Empty}, {"Map", GiftScene}}, "start");
        return o;
    }
    // Builds the component with its Sounds field naming an object called "Sounds". A test that
    // needs that object has to build it before calling this.
    MenuControl* Menu() {
        GameObject* o = Build({{"name", "Menu"}, {"components", {{{"type", "MenuControl"}, {"Sounds", "Sounds"}}}}});
        return o->GetComponent<MenuControl>();
    }
};

// Continue never replays the opening comic: with a guide unfinished it still goes back to where
// the player was, and the guide resumes there.
TEST_F(StartScreenTest, ContinueLeadsBackToTheStoredScreenWithAGuideUnfinished) {
    struct Case {
        int main, sea;
        const char* screen;
        const char* expected;
    };
    // Camp is not among the scenes generated in Options, so the last case has to end in Home,
    // while the others return to the scene they stored.
    const Case cases[] = {
        {10, 1, "Map", "Map"},    // the main tutorial halfway: back on its screen
        {24, 2, "Home", "Home"},  // the beach tutorial not done
        {24, 3, "Bush", "Bush"},
        {30, 5, "Camp", "Home"},  // a stored screen no current scene has
    };
    for (const Case& c : cases) {
        // Each case begins from Start again, so the scene reached by the previous case cannot
        // satisfy the check.
        Load("Start");
        PlayerPrefs::SetInt("TutorialConstructor.Step", c.main);
        PlayerPrefs::SetInt("TutorialConstructorSea.Step", c.sea);
        PlayerPrefs::SetString("TutorialConstructor.Screen", c.screen);
        Menu()->Continue();
        Frames(6);
        EXPECT_EQ(platform::SceneManager::ActiveSceneName(), c.expected) << c.main << "/" << c.sea << " " << c.screen;
    }
}

TEST_F(StartScreenTest, ANewGameFreshensTheSurvivorAndKeepsEverythingElse) {
    Load("Start");
    PersonResources::SetResource(Kind::Crystals, 33);
    PersonState::SetHealth(40);
    // 150 is above the full stamina of 100, which gives the new game a boost to end.
    PersonState::AddEnergyWithBoost(150);
    TutorialConstructor::Step = 12;
    StartWindow::Yes();
    Frames(2);
    EXPECT_EQ(platform::SceneManager::ActiveSceneName(), "Comics");
    EXPECT_EQ(PlayerPrefs::GetInt("loadIsAvailible", 0), 1);
    EXPECT_EQ(PersonState::GetDry(), 95);
    EXPECT_EQ(PersonState::GetHungry(), 95);
    EXPECT_EQ(PersonState::GetHealth(), 98);
    EXPECT_EQ(PersonState::GetEnergy(), 100);
    EXPECT_FALSE(PersonState::IsEnergyBoost) << "the stamina boost ends";
    // The health must reach PlayerPrefs as well as the running state. The fallback of 0 makes a
    // missing key fail.
    EXPECT_EQ(PlayerPrefs::GetInt("health", 0), 98);
    EXPECT_EQ(PersonResources::GetResource(Kind::Crystals), 33);
    EXPECT_EQ(TutorialConstructor::Step, 12);
}

TEST_F(StartScreenTest, TheStartButtonAsksOnlyOnceAGameWasStarted) {
    Load("Start");
    // The window begins inactive, so finding it active after Appear shows that the question was
    // opened. With the flag at 0, the same call goes straight to Comics.
    GameObject* window = Build({{"name", "NewGame"}, {"active", false}, {"components", {{{"type", "StartWindow"}}}}});
    PlayerPrefs::SetInt("loadIsAvailible", 1);
    window->GetComponent<StartWindow>()->Appear();
    Frames(2);
    EXPECT_TRUE(window->activeSelf());
    EXPECT_EQ(platform::SceneManager::ActiveSceneName(), "Start");
    PlayerPrefs::SetInt("loadIsAvailible", 0);
    window->GetComponent<StartWindow>()->Appear();
    Frames(2);
    EXPECT_EQ(platform::SceneManager::ActiveSceneName(), "Comics");
}

TEST_F(StartScreenTest, TheReturnGiftPaysFiftyCrystalsOncePerSave) {
    PlayerPrefs::SetInt("loadIsAvailible", 1);
    PlayerPrefs::SetString("EnterPanelActivator", "Bush");
    // Five visits to Map must still pay 50 in total, not 250, so the payment has to be remembered
    // across scene loads.
    for (int visit = 0; visit < 5; ++visit) {
        Load("Map");
        Load("Start");
    }
    EXPECT_EQ(PersonResources::GetResource(Kind::Crystals), 50);
    EXPECT_EQ(PlayerPrefs::GetString("EnterPanelActivator", "?"), "") << "a pending entry panel is dropped";
}

TEST_F(StartScreenTest, NoGiftBeforeTheFirstGame) {
    Load("Map");
    EXPECT_EQ(PersonResources::GetResource(Kind::Crystals), 0);
}

TEST_F(StartScreenTest, AnyStoredSoundValueButOneCountsAsOff) {
    Load("Start");
    GameObject* sounds = Build({{"name", "Sounds"}, {"components", {{{"type", "AudioSource"}, {"mute", true}}}}});
    // The value 2 is neither on nor off. Since it counts as off, pressing Sound stores 1 and
    // unmutes the source, which was built muted.
    PlayerPrefs::SetInt("SoundButton.Sounds", 2);
    PlayerPrefs::SetInt("SoundButton.Music", 0);
    Menu()->Sound();
    EXPECT_EQ(PlayerPrefs::GetInt("SoundButton.Sounds", 0), 1);
    EXPECT_FALSE(sounds->GetComponent<platform::AudioSource>()->mute());
    EXPECT_EQ(PlayerPrefs::GetInt("SoundButton.Music", 1), 0) << "the music keeps its own switch";
}

}  // namespace

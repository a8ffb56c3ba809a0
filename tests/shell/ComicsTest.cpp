/*
 * Plays a four-frame comic through its controller and checks what taps, the skip button and the
 * back key do before and after the intro. Each test starts in the "Comics" scene one frame after
 * loading, with all frames hidden, and moves time on by running engine frames. Results are read
 * from three places: how many frame objects are active, which analytics events were sent, and
 * which scene is active.
 */
#include "shell/Touch.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "ShellTestSupport.h"
#include "platform/Input.h"

using platform::GameObject;

namespace {

// Four hidden frames, a tap area bound to Down, the controller waiting for its intro.
constexpr const char* ComicsScene = R"({"objects": [
  {"name": "Canvas", "rect": {"anchor": "stretch"}, "components": [{"type": "Canvas"}, {"type": "CanvasScaler"}], "children": [
    {"name": "Comic", "components": [{"type": "Touch", "currentFrame": 0, "interactible": false, "Canvas": "Canvas",
      "Shadows": ["Canvas/F0", "Canvas/F1", "Canvas/F2", "Canvas/F3"]}]},
    {"name": "F0", "active": false}, {"name": "F1", "active": false}, {"name": "F2", "active": false}, {"name": "F3", "active": false}
  ]}]})";

class ComicsTest : public shelltest::ShellTest {
protected:
    platform::EngineOptions Options() override {
        platform::EngineOptions o;
        // "Home" and "Start" are empty scenes, there so that leaving the comic has somewhere to
        // land.
        o.assetsDir = shelltest::AssetsWith({{"Comics", ComicsScene}, {"Home", R"({"objects": []})"},
                                             {"Start", R"({"objects": []})"}}, "comics");
        return o;
    }
    void SetUp() override {
        ShellTest::SetUp();
        Load("Comics");
        touch = GameObject::FindObject("Canvas/Comic")->GetComponent<Touch>();
    }
    static int Shown() {
        int n = 0;
        // Adds one for each active frame object, giving 0 to 4. The lookup by path has to find
        // inactive objects too, since the frames start switched off.
        for (int i = 0; i < 4; ++i) n += platform::Engine::Get().ObjectAtPath("Canvas/F" + std::to_string(i))->activeSelf();
        return n;
    }
    // The list is stored first so that begin and end come from the same container.
    static long Sent(const std::string& name) { auto e = Events(); return std::count(e.begin(), e.end(), name); }
    // Counts 60 frames to a second and drops any fraction: 1.1 seconds is 66 frames, 3 seconds is
    // 180.
    void RunSeconds(float s) { for (int i = 0; i < int(s * 60); ++i) engine->Frame(); }
    Touch* touch = nullptr;
};

TEST_F(ComicsTest, TapsBeforeTheIntroRevealNothingAndSendNothing) {
    touch->Down();
    touch->Down();
    EXPECT_EQ(Shown(), 0);
    EXPECT_TRUE(Events().empty());
    RunSeconds(1.1f);
    EXPECT_EQ(Shown(), 1) << "the intro shows the first frame";
}

TEST_F(ComicsTest, EachTapRevealsOneFrameAndTheTapAfterTheLastGoesToTheCampOnce) {
    RunSeconds(1.1f);
    // The intro has already shown one frame, so taps 1, 2 and 3 leave 2, 3 and 4 showing.
    for (int tap = 1; tap <= 3; ++tap) {
        touch->Down();
        EXPECT_EQ(Shown(), tap + 1);
    }
    touch->Down();
    touch->Down();  // while the camp loads
    // The event counts taps after the last frame, not loads: the tap made during the load sends it
    // again.
    EXPECT_EQ(Sent("BUTTON_Comics_End_Comic"), 2);
    EXPECT_TRUE(GameObject::FindObject("Canvas/LoadMask(Clone)")) << "under the overlay";
    Frames(5);
    EXPECT_EQ(platform::SceneManager::ActiveSceneName(), "Home");
}

TEST_F(ComicsTest, TheSkipButtonWaitsForTheIntroAndLoadsTheCampOnce) {
    // Too early to leave the comic, yet the press is still reported. With the two later presses
    // that makes the three events expected below.
    touch->SkipComics();
    Frames(5);
    EXPECT_EQ(platform::SceneManager::ActiveSceneName(), "Comics");
    RunSeconds(1.1f);
    touch->SkipComics();
    touch->SkipComics();
    EXPECT_EQ(Sent("BUTTON_Comics_Skip_Comic"), 3);
    Frames(5);
    EXPECT_EQ(platform::SceneManager::ActiveSceneName(), "Home");
}

TEST_F(ComicsTest, StoppedGameTimeHoldsTheIntro) {
    // Engine frames go on while game time stands still, so an intro timed by real time or by frame
    // count would fail here.
    platform::Time::SetTimeScale(0);
    RunSeconds(3);
    EXPECT_EQ(Shown(), 0);
    touch->Down();
    EXPECT_EQ(Shown(), 0);
    platform::Time::SetTimeScale(1);
}

TEST_F(ComicsTest, TheBackKeyReturnsToTheStartScreenWithoutTheOverlay) {
    // Unlike taps and skip, the back key does not wait for the intro: it works one frame after
    // loading. The press is handled in the next frame, and the scene has changed one frame later.
    platform::Input::PushBackKey();
    Frames(1);
    EXPECT_EQ(Sent("BUTTON_Comics_BackOnDevice_Comic"), 1);
    EXPECT_FALSE(GameObject::FindObject("Canvas/LoadMask(Clone)"));
    Frames(1);
    EXPECT_EQ(platform::SceneManager::ActiveSceneName(), "Start");
}

}  // namespace

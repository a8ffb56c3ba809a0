// The frame of one step and the main tutorial's progression, on a three-button
// screen.
#include "TutorialTestSupport.h"
#include "platform/Log.h"
#include "platform/Time.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Image.h"
#include "tutorials/TutorialConstructor.h"

using namespace tutorialtest;
using platform::PlayerPrefs;
using platform::Vector2;

namespace {

// Drives a guide on the small test screen: a test builds the screen from a step list, usually runs
// a frame so that the guide can put up its panel and pointer, then taps buttons or calls
// ActionComplited and looks at the result. Results are read from the static step and screen, the
// stored keys, the scene objects and the buttons. The step is static and so outlives a screen,
// which is why the tests that loop over a table call Fresh before each case, and only then store a
// step and build.
class TutorialFrame : public TutorialTest {};

// The distance from the target's centre is half the target, half the pointer and the offset. Left
// gives 100 - 40 - 55 - 5 = 0, Right 100 + 40 + 55 + 5 = 200, Up 50 + 20 + 55 + 5 = 130 and Down
// 50 - 20 - 55 - 5 = -30. The far end lies one amplitude further out on the same axis, so Left
// ends at -10.
TEST_F(TutorialFrame, PointerStandsBesideTheTargetOnItsSideAndArrowsTurnTowardsIt) {
    // Go sits at (100, 50) with size 80 x 40; the pointer template is 110 x 110;
    // offset 5, amplitude 10.
    struct Case {
        const char* side;
        const char* pointer;
        Vector2 start, end;
        const char* picture;  // an arrow points at the target from its side; a hand stays as it is
    };
    for (Case c :
         {Case{"Left", "Arrow", {0, 50}, {-10, 50}, "emoji:👉"}, Case{"Left", "Hand", {0, 50}, {-10, 50}, "emoji:👆"},
          Case{"Right", "Arrow", {200, 50}, {210, 50}, "emoji:👈"},
          Case{"Up", "Arrow", {100, 130}, {100, 140}, "emoji:👇"},
          Case{"Down", "Arrow", {100, -30}, {100, -40}, "emoji:👆"}}) {
        Fresh();
        // pointerParent puts the pointer on the same canvas as Go, so its anchored positions can
        // be compared directly with the button's own coordinates.
        json each = {{"side", c.side},  {"pointer", c.pointer}, {"offset", 5},
                     {"amplitude", 10}, {"speed", 2},           {"pointerParent", "Screen/Canvas"}};
        BuildScreen("TutorialConstructor", Steps(3, each));
        Frames(1);
        auto* tutorial = Tutorial<TutorialConstructor>();
        auto* pointer = tutorial->_InstantiatedPointer.get();
        ASSERT_TRUE(pointer) << c.side;
        EXPECT_EQ(pointer->parent(), At("Canvas")) << c.side;
        EXPECT_EQ(tutorial->StartPoint, c.start) << c.side << " " << c.pointer;
        EXPECT_EQ(tutorial->EndPoint, c.end) << c.side << " " << c.pointer;
        EXPECT_EQ(pointer->GetComponent<platform::Image>()->sprite->Id(), c.picture) << c.side << " " << c.pointer;
        // Speed 2: out to the far end in half a second, back in the next half.
        Frames(30);
        // Ten units in thirty frames is about a third of a unit per frame, so a tolerance of 0.7
        // forgives about two frames of drift but not a wrong end point.
        EXPECT_NEAR(pointer->rect().anchoredPosition.x, c.end.x, 0.7f) << c.side;
        EXPECT_NEAR(pointer->rect().anchoredPosition.y, c.end.y, 0.7f) << c.side;
        Frames(30);
        EXPECT_NEAR(pointer->rect().anchoredPosition.x, c.start.x, 0.7f) << c.side;
    }
}

// With no pointerParent the pointer goes to the overlay, a different canvas from Go's. Anchored
// positions on two canvases are not comparable, so the check is made on world rectangles.
TEST_F(TutorialFrame, PointerInTheOverlayFindsATargetOfAnotherCanvas) {
    BuildScreen("TutorialConstructor", Steps(3, {{"side", "Down"}, {"offset", 0}}));
    Frames(1);
    auto* pointer = Tutorial<TutorialConstructor>()->_InstantiatedPointer.get();
    ASSERT_TRUE(pointer);
    EXPECT_EQ(pointer->parent(), At("Overlay"));
    platform::Rect t = At("Canvas/Go")->WorldRect(), p = pointer->WorldRect();
    EXPECT_NEAR(p.Center().x, t.Center().x, 0.5f);
    // With offset 0 the pointer's top edge, y plus height, meets the button's lower edge.
    EXPECT_NEAR(p.y + p.height, t.y, 0.5f);  // just under the button
}

TEST_F(TutorialFrame, OnlyTheTargetCanBeTappedAndItsTapCompletesTheStep) {
    // The scene is loaded before the screen is built because the steps name TestFirst: a step that
    // belongs to another screen would show no frame and lock nothing.
    engine->LoadSceneNow("TestFirst");
    BuildScreen("TutorialConstructor", Steps(4, {{"screen", "TestFirst"}, {"panelPos", {0, -500}}}));
    // Disabled before the guide takes its lock, so the end of the test can tell a restored state
    // from one that is simply switched on.
    ButtonAt("Canvas/Lifted")->SetInteractable(false);  // held back by the screen itself
    Frames(1);
    EXPECT_TRUE(ButtonAt("Canvas/Go")->interactable());
    // Other was interactable when built; the running step has locked it.
    EXPECT_FALSE(ButtonAt("Canvas/Other")->interactable());
    EXPECT_FALSE(ButtonAt("Canvas/Lifted")->interactable());
    // The shade covers the rest of the screen: a tap on Other lands on the dim,
    // one on Go on Go.
    auto centre = [&](const char* path) { return At(path)->WorldRect().Center(); };
    EXPECT_EQ(platform::EventSystem::TopmostAt(centre("Canvas/Go")), At("Canvas/Go"));
    auto* onOther = platform::EventSystem::TopmostAt(centre("Canvas/Other"));
    ASSERT_TRUE(onOther);
    // The object hit is a child of Shade, not Shade itself, so the parent's name is compared.
    EXPECT_EQ(onOther->parent()->name(), "Shade");

    ButtonAt("Canvas/Go")->Click();
    EXPECT_EQ(TutorialConstructor::Step, 2);
    // The new step and its screen are stored as part of the tap, with no frame run in between.
    EXPECT_EQ(PlayerPrefs::GetInt("TutorialConstructor.Step", 0), 2);
    EXPECT_EQ(PlayerPrefs::GetString("TutorialConstructor.Screen", ""), "TestFirst");
    // Four entries make three shown steps, as the fourth only marks the end. These two taps take
    // the step from 2 to 4, and they also show that each next step listens to Go at once, without
    // waiting for a frame.
    ButtonAt("Canvas/Go")->Click();
    ButtonAt("Canvas/Go")->Click();
    // The last shown step is done: nothing is shown and nothing stays locked.
    EXPECT_EQ(TutorialConstructor::Step, 4);
    EXPECT_FALSE(Tutorial<TutorialConstructor>()->_InstantiatedPanel);
    EXPECT_TRUE(ButtonAt("Canvas/Other")->interactable());
    EXPECT_FALSE(ButtonAt("Canvas/Lifted")->interactable());  // given back as the screen had it
}

// An action counts only if its number is the current step's. At step 1 a report for step 3 is
// ignored; the first report for step 1 moves on to 2, and the repeated one is then out of date and
// must not move it to 3.
TEST_F(TutorialFrame, OnlyTheCurrentStepsActionCounts) {
    BuildScreen("TutorialConstructor", Steps(5, {{"complete", "event"}}));
    Frames(1);
    auto* tutorial = Tutorial<TutorialConstructor>();
    ButtonAt("Canvas/Go")->Click();  // an event step: a tap on its target is not the action
    tutorial->ActionComplited(3);
    EXPECT_EQ(TutorialConstructor::Step, 1);
    // A rejected action must leave storage alone too: the key is first written when a step is
    // really completed.
    EXPECT_FALSE(PlayerPrefs::HasKey("TutorialConstructor.Step"));
    tutorial->ActionComplited(1);
    tutorial->ActionComplited(1);
    EXPECT_EQ(TutorialConstructor::Step, 2);
}

// Before the guide starts, Go, Other and Lifted have the sibling indices 0, 1 and 2. A raised
// target must return to its old index and sorting order once the guide is over, however many steps
// raised it.
TEST_F(TutorialFrame, ARaisedTargetGetsItsPlacesBackAndAnUnraisedOneIsLeftAlone) {
    struct Case {
        const char* target;
        json extra;
        // Values expected while the frame is up. The order is one above the step's layerSorting,
        // so 20 gives 21; -1 stands for a target that has no canvas and must not be given one.
        int siblingWhileUp, sortWhileUp;
    };
    // Lifted has a canvas of its own at order 3; Go has none.
    for (Case c : {Case{"Lifted", {{"layerSorting", 20}}, 2, 21},
                   Case{"Lifted", {{"layerSorting", 20}, {"siblingIndex", 0}}, 1, 21},
                   Case{"Go", {{"layerSorting", 20}}, 0, -1}}) {
        Fresh();
        json each = {{"target", std::string("Screen/Canvas/") + c.target}, {"panelParent", "Screen/Canvas"}};
        // The case's own fields are merged last, so they win over the shared ones.
        each.update(c.extra);
        BuildScreen("TutorialConstructor", Steps(3, each));
        auto* target = At(std::string("Canvas/") + c.target);
        // Read before the first frame runs, since the guide may move the target in that frame.
        int sibling = target->GetSiblingIndex();
        Frames(1);
        EXPECT_EQ(target->GetSiblingIndex(), c.siblingWhileUp) << c.target << c.extra;
        if (c.sortWhileUp >= 0)
            EXPECT_EQ(target->GetComponent<platform::Canvas>()->sortingOrder, c.sortWhileUp);
        else
            EXPECT_FALSE(target->GetComponent<platform::Canvas>());
        // Steps 1 and 2 raise the same target in turn. If step 2 took the raised place for the
        // original one, the index or the order 3 checked below would be lost.
        Tutorial<TutorialConstructor>()->ActionComplited(1);
        Frames(1);
        Tutorial<TutorialConstructor>()->ActionComplited(2);
        EXPECT_EQ(target->GetSiblingIndex(), sibling) << c.target << c.extra;
        if (c.sortWhileUp >= 0) EXPECT_EQ(target->GetComponent<platform::Canvas>()->sortingOrder, 3);
    }
}

// A start looks forward from the stored step for an entry marked "resume", the stored one
// included: stored 2 with entry 4 marked shows 4, and stored 4 with entry 4 marked stays. With no
// marked entry the stored step is shown, unless it is the closing entry: stored 5 of 5 hides the
// guide.
TEST_F(TutorialFrame, ResumeSearchLastStepAndTheEndOfTheList) {
    struct Case {
        int stored;
        std::vector<int> resumable;  // entries (1-based) with "resume"
        int shown;                   // step after start; 0 = hidden
    };
    for (Case c : {Case{2, {4}, 4}, Case{2, {}, 2}, Case{5, {}, 0}, Case{4, {4}, 4}}) {
        Fresh();
        PlayerPrefs::SetInt("TutorialConstructor.Step", c.stored);
        json steps = Steps(5);
        // Step numbers start at 1 and the JSON array at 0, hence the shift.
        for (int i : c.resumable) steps["steps"][i - 1]["resume"] = true;
        BuildScreen("TutorialConstructor", steps);
        Frames(1);
        auto* tutorial = Tutorial<TutorialConstructor>();
        if (c.shown == 0) {
            // At the end of the list the guide switches off its whole object, not just its panel.
            EXPECT_FALSE(At("Tutorial")->activeSelf()) << c.stored;
            EXPECT_FALSE(tutorial->_InstantiatedPanel) << c.stored;
        } else {
            EXPECT_EQ(TutorialConstructor::Step, c.shown) << c.stored;
            EXPECT_TRUE(tutorial->_InstantiatedPanel) << c.stored;
        }
    }
    // A step reached through a "last" entry waits without a frame until the next
    // start.
    Fresh();
    json steps = Steps(5);
    // Entry 1 is marked so that the first start stays there; otherwise the search would run on to
    // entry 3, which is marked below.
    steps["steps"][0]["resume"] = true;
    steps["steps"][2]["last"] = true;
    steps["steps"][2]["resume"] = true;
    BuildScreen("TutorialConstructor", steps);
    Frames(1);
    platform::LogCapture log;
    Tutorial<TutorialConstructor>()->ActionComplited(1);
    Tutorial<TutorialConstructor>()->ActionComplited(2);
    EXPECT_EQ(TutorialConstructor::Step, 3);
    // The waiting step is stored even though nothing is shown for it, so a restart does not lose
    // it.
    EXPECT_EQ(PlayerPrefs::GetInt("TutorialConstructor.Step", 0), 3);
    EXPECT_FALSE(Tutorial<TutorialConstructor>()->_InstantiatedPanel);
    EXPECT_TRUE(log.Contains("To 3"));
    // The screen built again shows the waiting step.
    platform::DestroyImmediate(engine->ObjectAtPath("Screen"));
    Frames(1);
    BuildScreen("TutorialConstructor", steps);
    Frames(1);
    EXPECT_EQ(TutorialConstructor::Step, 3);
    EXPECT_TRUE(Tutorial<TutorialConstructor>()->_InstantiatedPanel);
}

TEST_F(TutorialFrame, PauseWritesStepAndScreenResumeWritesNothingAndNothingIsWrittenBeforeALoad) {
    // keepScene lets the steps name Map without leaving the test's screen.
    BuildScreen("TutorialConstructor", Steps(4, {{"screen", "Map"}, {"keepScene", true}}));
    Frames(1);
    // Pause(false) is the return from a pause and must not write; only going into the pause saves.
    engine->Pause(false);
    EXPECT_FALSE(PlayerPrefs::HasKey("TutorialConstructor.Screen"));
    engine->Pause(true);
    EXPECT_EQ(PlayerPrefs::GetInt("TutorialConstructor.Step", 0), 1);
    EXPECT_EQ(PlayerPrefs::GetString("TutorialConstructor.Screen", ""), "Map");
    // A class that never read its keys in this run leaves them alone.
    Fresh();
    PlayerPrefs::SetInt("TutorialConstructor.Step", 9);
    // No guide has been built since Fresh, so the stored step was never read into the static one.
    // Writing here would replace the player's 9 with a step that was never loaded.
    TutorialConstructor::SaveStep();
    EXPECT_EQ(PlayerPrefs::GetInt("TutorialConstructor.Step", 0), 9);
}

// A load needs a named scene that exists and no veto, either from the step (keepScene) or from the
// whole component (KeepsScene).
TEST_F(TutorialFrame, AStepLoadsItsSceneOnlyWhenItNamesOneThatExists) {
    struct Case {
        json each;
        json extra;
        bool loads;
    };
    for (Case c : {Case{{{"screen", "TestSecond"}}, json::object(), true},
                   Case{{{"screen", "NoSuchPlace"}}, json::object(), false},
                   Case{{{"screen", "TestSecond"}, {"keepScene", true}}, json::object(), false},
                   Case{{{"screen", "TestSecond"}}, {{"KeepsScene", true}}, false}}) {
        Fresh();
        BuildScreen("TutorialConstructor", Steps(3, c.each), c.extra);
        Frames(2);
        // Comparing two booleans checks both directions: the scene changes when it should and
        // stays when it should not.
        EXPECT_EQ(platform::SceneManager::ActiveSceneName() == "TestSecond", c.loads) << c.each << c.extra;
        // The static screen name follows the step even when the scene is unknown or the load is
        // held back.
        EXPECT_EQ(TutorialConstructor::Screen, c.each["screen"].get<std::string>());
        // A step of another screen shows nothing here and locks nothing.
        if (!c.loads) {
            EXPECT_FALSE(Tutorial<TutorialConstructor>()->_InstantiatedPanel) << c.each << c.extra;
            EXPECT_TRUE(ButtonAt("Canvas/Other")->interactable());
        }
    }
}

// Steps count from 1, so a stored 0 or -5 is not a place in the list. The guide falls back to step
// 1 and warns exactly once.
TEST_F(TutorialFrame, AStoredStepBelowOneStartsOver) {
    for (int stored : {0, -5}) {
        Fresh();
        PlayerPrefs::SetInt("TutorialConstructor.Step", stored);
        // Capture begins before the build because the stored step is read and judged there; no
        // frame is run in this test.
        platform::LogCapture log;
        BuildScreen("TutorialConstructor", Steps(3));
        EXPECT_EQ(TutorialConstructor::Step, 1) << stored;
        EXPECT_EQ(log.Count(platform::LogSeverity::Warning), 1) << stored;
    }
}

// With no target to tap, the step could never be finished the usual way. The panel therefore shows
// its Continue part, and a tap on the bubble completes the step.
TEST_F(TutorialFrame, AStepWhoseTargetIsMissingMovesOnFromItsText) {
    BuildScreen("TutorialConstructor", Steps(3, {{"target", "Screen/Canvas/Gone"}, {"panelPos", {0, -500}}}));
    Frames(1);
    auto* panel = Tutorial<TutorialConstructor>()->_InstantiatedPanel.get();
    ASSERT_TRUE(panel);
    EXPECT_TRUE(panel->Find("Continue")->activeSelf());
    EXPECT_TRUE(ButtonAt("Canvas/Other")->interactable());  // nothing is locked for a lost target
    panel->Find("Bubble")->GetComponent<platform::Button>()->Click();
    EXPECT_EQ(TutorialConstructor::Step, 2);
}

}  // namespace

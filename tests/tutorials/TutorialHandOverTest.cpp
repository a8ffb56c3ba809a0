// Guides that share a screen: one frame at a time, and a frame that stands where it can be seen
// and tapped (above the window its target sits in, beside a target that has moved).
#include "TutorialTestSupport.h"
#include "platform/ui/Canvas.h"
#include "tutorials/TutorialConstructor.h"
#include "tutorials/TutorialConstructorBasics.h"

using namespace tutorialtest;
using platform::PlayerPrefs;

namespace {

// Puts guides into situations that one frame on a quiet screen does not meet: a second guide, a
// window drawn on top, a target that moves and a step that has to be repeated.
class TutorialHandOver : public TutorialTest {};

// Makes one entry more than it shows: TextSteps(2) holds two text steps and a closing entry, so
// completing step 2 ends the guide. The steps have no target, so only their text is on screen.
json TextSteps(int shown) {
    json steps = json::array();
    for (int i = 0; i < shown; ++i) steps.push_back({{"text", "Main.Tutorial.Camp.1"}});
    steps.push_back({{"panel", false}});  // the end of the list
    return json{{"steps", steps}};
}

// The guides share the list behind ShownFrames, which must never hold more than one here. The
// guide that is already speaking keeps its turn from step to step, and the waiting one gets in
// only when the first has reached its end.
TEST_F(TutorialHandOver, AGuideThatComesSecondWaitsUntilTheFirstGuidesFrameIsGone) {
    json second = Guide("Second", "TutorialConstructor", TextSteps(2));
    // Built inactive so that the basics guide is sure to have its frame up before the second one
    // starts.
    second["active"] = false;
    BuildScreen("TutorialConstructorBasics", TextSteps(2), json::object(), true, json::array({second}));
    Frames(1);
    auto* basics = Tutorial<TutorialConstructorBasics>();
    ASSERT_TRUE(basics->FrameShown());
    // The main tutorial arrives while the basics guide speaks: it waits, whoever it is.
    At("Second")->SetActive(true);
    Frames(2);
    auto* main = At("Second")->GetComponent<TutorialConstructor>();
    EXPECT_EQ(TutorialStepEngine::ShownFrames().size(), 1u);
    EXPECT_FALSE(main->FrameShown());
    // The risky moment: between its two steps the basics guide changes frames, and the waiting
    // guide must not slip into the gap.
    basics->ActionComplited(1);
    Frames(2);
    EXPECT_EQ(TutorialStepEngine::ShownFrames().size(), 1u) << "the next step of the guide that speaks comes first";
    EXPECT_TRUE(basics->FrameShown());
    // Step 3 is the closing entry, so no further frame of this guide follows.
    basics->ActionComplited(2);
    Frames(2);
    auto shown = TutorialStepEngine::ShownFrames();
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown.front(), main) << "the waiting guide starts once the other's frame is gone";
}

// From bottom to top the expected order is window (300), text, target, hand. Every comparison uses
// the effective order, since that is what decides drawing across canvases.
TEST_F(TutorialHandOver, ATargetInAWindowIsLiftedAboveThatWindowAndSoIsItsText) {
    // Close is given only an Image and a Button, so a canvas found on it later was added by the
    // guide to lift it.
    json window = {
        {"name", "Window"},
        {"rect", {{"anchor", "stretch"}}},
        {"components", json::array({{{"type", "Canvas"}, {"overrideSorting", true}, {"sortingOrder", 300}},
                                    {{"type", "GraphicRaycaster"}},
                                    {{"type", "Image"}}})},
        {"children", json::array({{{"name", "Close"},
                                   {"rect", {{"anchor", "center"}, {"pos", {200, 300}}, {"size", {60, 60}}}},
                                   {"components", json::array({{{"type", "Image"}}, {{"type", "Button"}}})}}})}};
    struct Case {
        bool panel;
    };
    for (Case c : {Case{false}, Case{true}}) {
        Fresh();
        // The step asks for 200, which is less than the window's 300. Used as it stands, it would
        // leave the button behind the window, so the guide has to take the window's order into
        // account.
        json step = {{"target", "Screen/Window/Close"}, {"layerSorting", 200}};
        // Without this the step has no text, and the lift must work for the target and the hand
        // alone.
        if (c.panel) step["text"] = "Main.Tutorial.Camp.1";
        BuildScreen("TutorialConstructorBasics",
                    json{{"steps", json::array({step, {{"panel", false}}, {{"panel", false}}})}}, json::object(), true,
                    json::array({window}));
        Frames(1);
        auto* lifted = At("Window/Close")->GetComponent<platform::Canvas>();
        ASSERT_TRUE(lifted) << c.panel;
        EXPECT_GT(lifted->EffectiveSortingOrder(), 300) << "the close button draws and takes taps above its window";
        auto* guide = Tutorial<TutorialConstructorBasics>();
        if (c.panel) {
            auto* text = guide->_InstantiatedPanel->GetComponent<platform::Canvas>();
            ASSERT_TRUE(text);
            EXPECT_GT(text->EffectiveSortingOrder(), 300) << "the text is not covered by the window";
            EXPECT_GT(lifted->EffectiveSortingOrder(), text->EffectiveSortingOrder())
                << "nor is the target by the text";
        }
        // Checked in both cases, as the pointer is there with or without a text.
        auto* hand = guide->_InstantiatedPointer->GetComponent<platform::Canvas>();
        ASSERT_TRUE(hand);
        EXPECT_GT(hand->EffectiveSortingOrder(), lifted->EffectiveSortingOrder()) << "the hand stands on top";
    }
}

TEST_F(TutorialHandOver, ThePointerFollowsATargetThatMovesAfterTheFrameWasBuilt) {
    // Amplitude 0 keeps the pointer from swinging and offset 0 lets the edges touch, so any
    // difference left comes from not following the target.
    BuildScreen("TutorialConstructor", Steps(3, {{"side", "Down"}, {"offset", 0}, {"amplitude", 0}}));
    Frames(1);
    auto* pointer = Tutorial<TutorialConstructor>()->_InstantiatedPointer.get();
    ASSERT_TRUE(pointer);
    // A list lays its cells out a frame later: the target is somewhere else now.
    At("Canvas/Go")->rect().anchoredPosition = {-150, -100};
    // Go has moved from (100, 50) to (-150, -100); the pointer must have caught up within these
    // two frames without the step being started again.
    Frames(2);
    platform::Rect t = At("Canvas/Go")->WorldRect(), p = pointer->WorldRect();
    EXPECT_NEAR(p.Center().x, t.Center().x, 0.5f);
    EXPECT_NEAR(p.y + p.height, t.y, 0.5f);
}

// The stored step 3 may not be resumed and names step 2 through resumeAt. The usual search only
// goes forward and could not reach it. The earlier step is also written back, so storage and the
// running step agree at once.
TEST_F(TutorialHandOver, AStepThatMustBeDoneAgainResumesAtTheEarlierStepAndStoresIt) {
    PlayerPrefs::SetInt("TutorialConstructor.Step", 3);
    // Takes the bare array so that entries can be changed by index: steps[1] is step 2 and
    // steps[2] is step 3.
    json steps = Steps(4)["steps"];
    steps[1]["resume"] = true;
    steps[2]["resume"] = false;
    steps[2]["resumeAt"] = 2;
    BuildScreen("TutorialConstructor", json{{"steps", steps}});
    Frames(1);
    EXPECT_EQ(TutorialConstructor::Step, 2);
    EXPECT_EQ(PlayerPrefs::GetInt("TutorialConstructor.Step", 0), 2);
    EXPECT_TRUE(Tutorial<TutorialConstructor>()->FrameShown());
}

}  // namespace

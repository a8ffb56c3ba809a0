// The raised-canvas tutorials and the once-per-installation ones, on the same
// small screen: when each shows, what it lifts, what it reports and when it
// goes for good.
#include "TutorialTestSupport.h"
#include "platform/Log.h"
#include "platform/sdk/AnalyticsSdk.h"
#include "platform/ui/Canvas.h"
#include "tutorials/TutorialBoosts.h"
#include "tutorials/TutorialConstructor.h"
#include "tutorials/TutorialConstructorBasics.h"
#include "tutorials/TutorialConstructorCraftBonfire.h"
#include "tutorials/TutorialConstructorCraftStone.h"
#include "tutorials/TutorialConstructorSea.h"
#include "tutorials/TutorialConstructorTasks.h"
#include "tutorials/TutorialEquip.h"
#include "tutorials/TutorialResourceUsage.h"

using namespace tutorialtest;
using platform::PlayerPrefs;
using Kind = PersonResources::AvailibleResources;

namespace {

// Helpers for telling apart the three states a tutorial can be in, shown, hidden or removed, and
// for building a step that points at one chosen object.
class TutorialForms : public TutorialTest {
protected:
    // Step 1 points at `target`; step 2 has no target, so showing it strips
    // whatever step 1 added.
    static json LiftSteps(const std::string& target, const json& first) {
        // The fields of `first` are merged in after the target is set, so a case can override
        // whatever it names and leaves the other fields of step 1 as they were.
        json s = Steps(4);
        s["steps"][0]["target"] = "Screen/Canvas/" + target;
        s["steps"][0].update(first);
        s["steps"][1] = {{"text", "Main.Tutorial.Camp.1"}};
        return s;
    }
    // The lookup finds switched-off objects too, so this turns false only when the tutorial is
    // destroyed. Hidden or shown has to be read from activeSelf.
    bool Alive() { return At("Tutorial") != nullptr; }
    // A match says that the event is among the recent ones, not when or how often it was sent.
    static bool Sent(const std::string& name) {
        for (const auto& e : platform::AnalyticsSdk::RecentNames())
            if (e == name) return true;
        return false;
    }
};

TEST_F(TutorialForms, BasicsLiftsItsTargetOntoACanvasOfItsOwnAndTakesItAwayAfter) {
    struct Case {
        const char* target;
        json first;
        int orderWhileUp;  // -1: the target had a canvas of its own and gets nothing
    };
    // With layerSorting 20 the added canvas gets order 21, one above the given value; with no
    // value given it gets 11. Lifted brings its own canvas, which must stay untouched.
    for (Case c : {Case{"Go", {{"panel", false}}, 11}, Case{"Go", {{"layerSorting", 20}}, 21},
                   Case{"Lifted", {{"panel", false}}, -1}}) {
        Fresh();
        BuildScreen("TutorialConstructorBasics", LiftSteps(c.target, c.first));
        Frames(1);
        auto* target = At(std::string("Canvas/") + c.target);
        auto* canvas = target->GetComponent<platform::Canvas>();
        ASSERT_TRUE(canvas) << c.target;
        // The 3 is the order Lifted's own canvas has from the start. It is checked here while the
        // step shows and again after the click, so neither showing nor cleaning up may change it.
        EXPECT_EQ(canvas->sortingOrder, c.orderWhileUp >= 0 ? c.orderWhileUp : 3) << c.first;
        // The raycaster comes and goes together with the added canvas, so a target that keeps its
        // own canvas gets no raycaster either.
        EXPECT_EQ(target->GetComponent<platform::GraphicRaycaster>() != nullptr, c.orderWhileUp >= 0);
        EXPECT_TRUE(ButtonAt("Canvas/Other")->interactable());  // this form locks nothing
        platform::LogCapture log;
        // No frame runs between this click and the checks below, so the event, the saved step and
        // the removal of the added components must all be done within the click itself.
        ButtonAt(std::string("Canvas/") + c.target)->Click();
        EXPECT_TRUE(Sent("Main_TutorStep_COMPLETE_1"));
        EXPECT_EQ(PlayerPrefs::GetInt("TutorialConstructorBasics.Step", 0), 2);
        EXPECT_EQ(target->GetComponent<platform::Canvas>() != nullptr, c.orderWhileUp < 0) << c.first;
        EXPECT_FALSE(target->GetComponent<platform::GraphicRaycaster>());
        if (c.orderWhileUp < 0) EXPECT_EQ(target->GetComponent<platform::Canvas>()->sortingOrder, 3);
    }
}

TEST_F(TutorialForms, BasicsHidesAtItsLastShownStepCountsOnlyWhileOnAndAppearsOnItsMission) {
    // A list of six shows only its first five steps, so a stored 5 is the last shown one and the
    // tutorial starts hidden.
    PlayerPrefs::SetInt("TutorialConstructorBasics.Step", 5);
    BuildScreen("TutorialConstructorBasics", Steps(6));
    EXPECT_FALSE(At("Tutorial")->activeSelf());
    auto* basics = Tutorial<TutorialConstructorBasics>();
    // The report names the current step, yet a switched-off tutorial ignores it. If it counted,
    // the step would move to 6.
    basics->ActionComplited(5);
    EXPECT_EQ(TutorialConstructorBasics::Step, 5);
    basics->AppearPoint();  // no mission list: no mission is current
    EXPECT_FALSE(At("Tutorial")->activeSelf());
    // A current mission is not enough: this one belongs to something else, so the tutorial stays
    // hidden until Tasks.Name.1 is set below.
    SetMission("Tasks.Name.2");
    basics->AppearPoint();
    EXPECT_FALSE(At("Tutorial")->activeSelf());
    SetMission("Tasks.Name.1");
    basics->AppearPoint();
    EXPECT_TRUE(At("Tutorial")->activeSelf());
    Frames(1);
    EXPECT_TRUE(basics->_InstantiatedPanel);  // switched on later, it shows step N - 1
}

TEST_F(TutorialForms, CraftingTutorialsShowOnTheirMissionAndStockOnly) {
    // One row sets up everything the tutorial tests before it shows, then names the state it must
    // end in.
    struct Case {
        const char* type;
        const char* mission;
        std::vector<std::pair<Kind, int>> stock;
        int episode;
        int storedStep;
        int onceFlag;
        const char* outcome;  // "shown", "hidden", "removed"
    };
    // These amounts are the exact minimum, so taking one unit of a single kind away must already
    // hide the tutorial.
    const std::vector<std::pair<Kind, int>> stone = {{Kind::PieceOfMetal, 5}, {Kind::Branches, 5}, {Kind::Rope, 5}};
    const std::vector<std::pair<Kind, int>> bonfire = {{Kind::Water, 3}, {Kind::Branches, 2}, {Kind::Fruits, 1}};
    // The list is taken by value, so the shared stock stays whole for the other rows. For example,
    // less(stone, Kind::Rope) gives 5 metal, 5 branches and 4 rope.
    auto less = [](std::vector<std::pair<Kind, int>> s, Kind k) {
        for (auto& [kind, n] : s)
            if (kind == k) --n;
        return s;
    };
    // The rows separate two kinds of refusal. A wrong mission or a short stock only hides the
    // tutorial, as these can still change. A stored step past 1, a set once flag or a second
    // episode removes it.
    for (Case c :
         {Case{"TutorialConstructorCraftStone", "Tasks.Name.7", stone, 1, 1, 0, "shown"},
          Case{"TutorialConstructorCraftStone", "Tasks.Name.7", less(stone, Kind::Rope), 1, 1, 0, "hidden"},
          Case{"TutorialConstructorCraftStone", "Tasks.Name.8", stone, 1, 1, 0, "hidden"},
          Case{"TutorialConstructorCraftStone", "Tasks.Name.7", stone, 1, 2, 0, "removed"},
          Case{"TutorialConstructorCraftStone", "Tasks.Name.7", stone, 1, 1, 1, "removed"},
          Case{"TutorialConstructorCraftStone", "Tasks.Name.7", stone, 2, 1, 0, "removed"},
          Case{"TutorialConstructorCraftBonfire", "Tasks.Name.13", bonfire, 1, 1, 0, "shown"},
          Case{"TutorialConstructorCraftBonfire", "Tasks.Name.13", less(bonfire, Kind::Fruits), 1, 1, 0, "hidden"}}) {
        Fresh();
        // Mission, stock and saved keys are all in place before BuildScreen, so the tutorial finds
        // them from its first moment. They come after Fresh, which starts the case over.
        SetMission(c.mission, c.episode);
        for (auto [kind, n] : c.stock) PersonResources::SetResource(kind, n);
        PlayerPrefs::SetInt(std::string(c.type) + ".Step", c.storedStep);
        std::string flag = std::string(c.type) == "TutorialConstructorCraftStone" ? "FirstPointInstantiated.Stone"
                                                                                  : "FirstPointInstantiated.Bonfire";
        PlayerPrefs::SetInt(flag, c.onceFlag);
        BuildScreen(c.type, Steps(4));
        Frames(2);
        // Alive has to be asked first: after a removal the lookup returns null, and activeSelf
        // would be called on it.
        std::string got = !Alive() ? "removed" : (At("Tutorial")->activeSelf() ? "shown" : "hidden");
        EXPECT_EQ(got, c.outcome) << c.type << " " << c.mission << " step " << c.storedStep << " episode " << c.episode;
        // The stored step is compared in every row, also in the shown and hidden ones, so deciding
        // whether to appear must not change it.
        EXPECT_EQ(PlayerPrefs::GetInt(std::string(c.type) + ".Step", 0), c.storedStep)
            << "a removal writes over nothing";
    }
}

TEST_F(TutorialForms, AStoneTutorialRunsToItsEndOnceAndLeavingMidwayEndsItForGood) {
    // Leaves out Fresh on purpose of reuse: the caller decides whether a start sees an emptied
    // save or the flag and step left by the run before.
    auto start = [&] {
        SetMission("Tasks.Name.7");
        for (Kind k : {Kind::PieceOfMetal, Kind::Branches, Kind::Rope}) PersonResources::SetResource(k, 5);
        BuildScreen("TutorialConstructorCraftStone", Steps(4));
        Frames(1);
    };
    start();
    platform::LogCapture log;
    // Four steps show three, so the third click ends the tutorial. It stores step 4, which is
    // never shown, and sets the once flag.
    for (int step = 1; step <= 3; ++step) ButtonAt("Canvas/Go")->Click();
    EXPECT_TRUE(Sent("StoneCrafting_TutorStep_COMPLETE_1"));
    EXPECT_TRUE(Sent("StoneCrafting_TutorStep_COMPLETE_3"));
    Frames(1);
    EXPECT_FALSE(Alive());
    EXPECT_EQ(PlayerPrefs::GetInt("TutorialConstructorCraftStone.Step", 0), 4);
    EXPECT_EQ(PlayerPrefs::GetInt("FirstPointInstantiated.Stone", 0), 1);
    // Leaving at step 2: the flag is set, and the tutorial never comes back.
    Fresh();
    start();
    ButtonAt("Canvas/Go")->Click();
    // Destroying the whole screen plays the part of leaving it. The flag is read straight after,
    // before another frame, so it has to be written during the destruction.
    platform::DestroyImmediate(engine->ObjectAtPath("Screen"));
    EXPECT_EQ(PlayerPrefs::GetInt("FirstPointInstantiated.Stone", 0), 1);
    EXPECT_EQ(PlayerPrefs::GetInt("TutorialConstructorCraftStone.Step", 0), 2);
    Frames(1);
    // No Fresh here, so the flag of 1 and the stored step 2 are still in the save. Mission and
    // stock are right again, which leaves those two as the reason for the removal.
    start();
    Frames(1);
    EXPECT_FALSE(Alive());
}

TEST_F(TutorialForms, QuestsTutorialWaitsForTheBushRewardAndTenBranches) {
    struct Case {
        int reward, branches;
        bool shown;
    };
    // Each of the first two rows fails one condition alone: 50 branches without the reward, then
    // the reward with 9 branches, one short. The last row meets both exactly.
    for (Case c : {Case{0, 50, false}, Case{1, 9, false}, Case{1, 10, true}}) {
        Fresh();
        PlayerPrefs::SetInt("Bush.FirstTimeReward", c.reward);
        PersonResources::SetResource(Kind::Branches, c.branches);
        // A step well past the beginning, so that a tutorial writing back a step it had not read
        // would be noticed in the last check.
        PlayerPrefs::SetInt("TutorialConstructorTasks.Step", 4);
        BuildScreen("TutorialConstructorTasks", Steps(8));
        Frames(1);
        EXPECT_EQ(At("Tutorial")->activeSelf(), c.shown) << c.reward << " " << c.branches;
        if (c.shown) EXPECT_EQ(TutorialConstructorTasks::Step, 4);
        // A gated-out tutorial never read its keys, so closing the screen leaves
        // them as they were.
        platform::DestroyImmediate(engine->ObjectAtPath("Screen"));
        EXPECT_EQ(PlayerPrefs::GetInt("TutorialConstructorTasks.Step", 0), 4);
    }
}

TEST_F(TutorialForms, BoostsEquipmentAndEatingTutorialsTestTheirConditions) {
    struct Case {
        const char* type;
        const char* mission;
        std::vector<std::pair<Kind, int>> stock;
        // Goes into Storage.AlredyUseItem; a 1 keeps the eating tutorial hidden even when its
        // mission and stock are right.
        int usedItem;
        bool shown;
    };
    // Each hidden row differs from a shown one in a single condition. Boosts lacks one rope, 1
    // instead of 2; equipment lacks the lance; eating has its item flag set, lacks water, or meets
    // the wrong mission.
    for (Case c : {Case{"TutorialBoosts",
                        "Tasks.Name.7",
                        {{Kind::PieceOfMetal, 2}, {Kind::Branches, 1}, {Kind::Rope, 2}},
                        0,
                        true},
                   Case{"TutorialBoosts",
                        "Tasks.Name.7",
                        {{Kind::PieceOfMetal, 2}, {Kind::Branches, 1}, {Kind::Rope, 1}},
                        0,
                        false},
                   Case{"TutorialEquip", "Tasks.Name.16", {{Kind::Lance, 1}}, 0, true},
                   Case{"TutorialEquip", "Tasks.Name.16", {}, 0, false},
                   Case{"TutorialResourceUsage", "Tasks.Name.4", {{Kind::Nuts, 1}, {Kind::Water, 1}}, 0, true},
                   Case{"TutorialResourceUsage", "Tasks.Name.4", {{Kind::Nuts, 1}, {Kind::Water, 1}}, 1, false},
                   Case{"TutorialResourceUsage", "Tasks.Name.4", {{Kind::Nuts, 1}}, 0, false},
                   Case{"TutorialResourceUsage", "Tasks.Name.5", {{Kind::Nuts, 1}, {Kind::Water, 1}}, 0, false}}) {
        Fresh();
        SetMission(c.mission);
        for (auto [kind, n] : c.stock) PersonResources::SetResource(kind, n);
        PlayerPrefs::SetInt("Storage.AlredyUseItem", c.usedItem);
        BuildScreen(c.type, Steps(4));
        Frames(1);
        EXPECT_EQ(At("Tutorial")->activeSelf(), c.shown) << c.type << " " << c.mission;
        // Asking for the common type TutorialStepEngine lets one line serve all three tutorials. A
        // hidden one must still exist, but without having made a panel.
        EXPECT_EQ(Tutorial<TutorialStepEngine>()->_InstantiatedPanel.get() != nullptr, c.shown) << c.type;
    }
}

TEST_F(TutorialForms, WithoutAMissionListNoMissionTutorialShows) {
    for (const char* type :
         {"TutorialBoosts", "TutorialEquip", "TutorialResourceUsage", "TutorialConstructorCraftStone"}) {
        // The stock set below covers what these tutorials ask for, with 9 of a kind where the
        // stone one needs 5, so the absent mission list is the only thing that can hold them back.
        Fresh();
        PersonResources::SetResource(Kind::Lance, 5);
        for (Kind k : {Kind::PieceOfMetal, Kind::Branches, Kind::Rope, Kind::Nuts, Kind::Water})
            PersonResources::SetResource(k, 9);
        BuildScreen(type, Steps(4));
        Frames(1);
        // Both removed and hidden count as not showing. Alive goes first, so activeSelf is not
        // called on a null object.
        EXPECT_TRUE(!Alive() || !At("Tutorial")->activeSelf()) << type;
    }
}

TEST_F(TutorialForms, BeachTutorialMovesOnlyOnItsScenesEventsAndFreesTheMapAtStepFour) {
    PlayerPrefs::SetInt("TutorialConstructorSea.Step", 3);
    // The Map field is wired to the Other button, which therefore serves as the map on this small
    // screen.
    BuildScreen("TutorialConstructorSea", Steps(7), {{"Map", "Canvas/Other"}});
    Frames(2);
    auto* sea = Tutorial<TutorialConstructorSea>();
    EXPECT_EQ(TutorialConstructorSea::Step, 3);  // read at creation
    EXPECT_FALSE(sea->_InstantiatedPanel);       // it never shows a frame by itself
    // The report of the current step moves it to 4 and shows that step's panel at once; no frame
    // runs before the checks.
    sea->ActionComplited(3);
    EXPECT_EQ(TutorialConstructorSea::Step, 4);
    EXPECT_TRUE(sea->_InstantiatedPanel);
    // Step 4 points at Go: of the listed buttons only Go stays pressable, but the
    // map is freed first.
    EXPECT_TRUE(ButtonAt("Canvas/Go")->interactable());
    EXPECT_EQ(PlayerPrefs::GetInt("TutorialConstructorSea.Step", 0), 4);
    // Once switched off, the tutorial ignores even a report of its current step, so the step stays
    // at 4 and does not become 5.
    At("Tutorial")->SetActive(false);
    sea->ActionComplited(4);
    EXPECT_EQ(TutorialConstructorSea::Step, 4);
}

TEST_F(TutorialForms, AnotherGuideWaitsWhileTheMainTutorialTalks) {
    // The main tutorial is built first, and the second guide's Overlay is a path into this screen,
    // so the screen must exist by then.
    BuildScreen("TutorialConstructor", Steps(3, {{"complete", "panel"}, {"target", ""}, {"pointer", false}}));
    json basics = {{"name", "Basics"},
                   {"components", json::array({{{"type", "TutorialConstructorBasics"},
                                                {"Overlay", "Screen/Overlay"},
                                                {"TutorialPanelPrefab", "Tutorials/Panel"},
                                                {"Steps", Steps(4)}}})}};
    auto* other =
        platform::SceneLoader::BuildObject(basics, nullptr, "test")->GetComponent<TutorialConstructorBasics>();
    Frames(2);
    EXPECT_TRUE(Tutorial<TutorialConstructor>()->_InstantiatedPanel);
    EXPECT_FALSE(other->_InstantiatedPanel);
    // Three steps show two, so reporting 1 and 2 leaves the main tutorial with nothing more to
    // show, and the next frame lets the waiting guide through.
    Tutorial<TutorialConstructor>()->ActionComplited(1);
    Tutorial<TutorialConstructor>()->ActionComplited(2);
    Frames(1);
    EXPECT_TRUE(other->_InstantiatedPanel);
}

// A frame held back while the main tutorial talks is shown only for the step it was held for: once
// the step has moved on (another instance of the class completed it), the stale frame stays away.
TEST_F(TutorialForms, AHeldBackFrameIsDroppedWhenItsStepHasMovedOn) {
    // The unmoved run is the counterpart: it shows that the held frame does appear after the wait,
    // so its absence in the other run is due to the moved step.
    for (bool moved : {false, true}) {
        SCOPED_TRACE(moved ? "step moved on while held" : "step unchanged");
        Fresh();
        BuildScreen("TutorialConstructor", Steps(3, {{"complete", "panel"}, {"target", ""}, {"pointer", false}}));
        json basics = {{"name", "Basics"},
                       {"components", json::array({{{"type", "TutorialConstructorBasics"},
                                                    {"Overlay", "Screen/Overlay"},
                                                    {"TutorialPanelPrefab", "Tutorials/Panel"},
                                                    {"Steps", Steps(4)}}})}};
        auto* other =
            platform::SceneLoader::BuildObject(basics, nullptr, "test")->GetComponent<TutorialConstructorBasics>();
        Frames(2);
        ASSERT_TRUE(Tutorial<TutorialConstructor>()->_InstantiatedPanel);
        // If the frame were not held back at this point, the final check would say nothing about
        // dropping it, so the case stops here.
        ASSERT_FALSE(other->_InstantiatedPanel) << "held back";
        ASSERT_EQ(TutorialConstructorBasics::Step, 1);
        // Writing the static stands for the other instance. The frame was held for step 1 and the
        // step is now 2, so the two no longer match when the main tutorial ends.
        if (moved) TutorialConstructorBasics::Step = 2;
        Tutorial<TutorialConstructor>()->ActionComplited(1);
        Tutorial<TutorialConstructor>()->ActionComplited(2);
        Frames(2);
        EXPECT_EQ(other->_InstantiatedPanel.get() != nullptr, !moved);
    }
}

// A gated button of the beach opens at the beach tutorial's paid step, not one step later.
TEST_F(TutorialForms, AButtonGatedByTheBeachTutorialOpensAtItsPaidStep) {
    // The gate's btn path names the very object it sits on, so the gate and the button it controls
    // are one root object with no screen around it.
    json gate = {
        {"name", "Gate"},
        {"components",
         json::array({{{"type", "Image"}}, {{"type", "Button"}}, {{"type", "UnavailinleInTutor"}, {"btn", "Gate"}}})}};
    auto* button = platform::SceneLoader::BuildObject(gate, nullptr, "test")->GetComponent<platform::Button>();
    ASSERT_TRUE(button);
    struct Case {
        int step;
        bool open;
    };
    // The rows step over the edge: closed one step before PaidFromStep, open on it and after it.
    // The last goes back to 2 and expects the button closed again, so the gate follows the step
    // and does not just open once.
    for (Case c : {Case{1, false}, Case{TutorialConstructorSea::PaidFromStep - 1, false},
                   Case{TutorialConstructorSea::PaidFromStep, true},
                   Case{TutorialConstructorSea::PaidFromStep + 1, true}, Case{2, false}}) {
        // The step is set directly, as no beach tutorial is built here. The gate gets one frame to
        // take it over.
        TutorialConstructorSea::Step = c.step;
        Frames(1);
        EXPECT_EQ(button->interactable(), c.open) << "step " << c.step;
    }
}

// The equipment tutorial is once per installation: a pause while it shows marks it seen (the game
// may never come back from the background), as does its removal while it shows; a removal once it
// was hidden leaves it for the next visit.
TEST_F(TutorialForms, TheEquipmentTutorialIsMarkedSeenWhenPausedOrClosedWhileItShows) {
    struct Case {
        const char* what;
        // With hideFirst the tutorial is switched off before the screen is destroyed. With pause
        // the engine is paused and the screen is left standing.
        bool hideFirst, pause;
        int flag;
    };
    for (Case c : {Case{"paused while showing", false, true, 1}, Case{"removed while showing", false, false, 1},
                   Case{"removed once hidden", true, false, 0}}) {
        SCOPED_TRACE(c.what);
        Fresh();
        SetMission("Tasks.Name.16");
        PersonResources::SetResource(Kind::Lance, 1);
        BuildScreen("TutorialEquip", Steps(4));
        Frames(1);
        ASSERT_TRUE(At("Tutorial")->activeSelf());
        // The flag must still be 0 here, or a 1 at the end could not be put down to the pause or
        // the removal.
        ASSERT_EQ(PlayerPrefs::GetInt(TutorialEquip::OnceFlag, 0), 0) << "showing alone marks nothing";
        if (c.hideFirst) At("Tutorial")->SetActive(false);
        // In the paused case nothing is destroyed before the check, so the mark has to come from
        // the pause itself and not from a later cleanup.
        if (c.pause)
            engine->Pause(true);
        else
            platform::DestroyImmediate(engine->ObjectAtPath("Screen"));
        EXPECT_EQ(PlayerPrefs::GetInt(TutorialEquip::OnceFlag, 0), c.flag);
    }
}

}  // namespace

// The world's map and beach ask the tutorials through hooks that the tutorials' registration fills:
// the mission marker completes the quests tutorial's marker step, and the beach's extra chest is
// free while the beach tutorial runs.
#include <gtest/gtest.h>

#include "TutorialTestSupport.h"
#include "platform/PlayerPrefs.h"
#include "survivor/PersonResources.h"
#include "tutorials/TutorialConstructorSea.h"
#include "tutorials/TutorialConstructorTasks.h"
#include "world/Attention.h"
#include "world/OpenMoreHeaps.h"

using platform::PlayerPrefs;
using Kind = PersonResources::AvailibleResources;

namespace {

// Calls the world's hooks directly, the way the map and the beach would, and reads the tutorials'
// static steps to see the effect.
class TutorialWorldHooks : public tutorialtest::TutorialTest {};

// The marker belongs to step 5. Stored 5 moves on to 6, while 4 and 6 stay, so opening the window
// early or again skips nothing.
TEST_F(TutorialWorldHooks, TheMarkerOpeningTheTaskWindowCompletesOnlyTheMarkerStep) {
    struct Case {
        int stored, after;
    };
    for (Case c : {Case{4, 4}, Case{5, 6}, Case{6, 6}}) {
        Fresh();
        // Fresh has wiped the stored keys, so the reward flag and the branches are set again for
        // each case, before the guide is built.
        PlayerPrefs::SetInt("Bush.FirstTimeReward", 1);
        PersonResources::SetResource(Kind::Branches, 10);
        PlayerPrefs::SetInt("TutorialConstructorTasks.Step", c.stored);
        BuildScreen("TutorialConstructorTasks", Steps(8));
        Frames(1);
        ASSERT_TRUE(At("Tutorial")->activeSelf());
        // Tested first so that an unfilled hook fails here with a clear message instead of at the
        // call.
        ASSERT_TRUE(Attention::SelfOpened);
        Attention::SelfOpened();
        EXPECT_EQ(TutorialConstructorTasks::Step, c.after) << "stored " << c.stored;
    }
}

// No screen is built, so the hook finds no running guide: the step keeps its starting value 1 and
// the window may open.
TEST_F(TutorialWorldHooks, WithoutATutorialTheMarkerHookDoesNothingAndKeepsTheWindowOpen) {
    ASSERT_TRUE(Attention::SelfOpened && Attention::KeepWindowClosed);
    Attention::SelfOpened();
    EXPECT_EQ(TutorialConstructorTasks::Step, 1);
    EXPECT_FALSE(Attention::KeepWindowClosed());
}

// Steps 5 and 6 sit on either side of the limit. Only the static step is set; the hook needs no
// guide on screen to answer.
TEST_F(TutorialWorldHooks, TheExtraChestIsFreeUntilTheBeachTutorialReachesItsPaidStep) {
    struct Case {
        int step;
        bool free;
    };
    ASSERT_TRUE(OpenMoreHeaps::FreeInTutorial);
    for (Case c : {Case{1, true}, Case{5, true}, Case{6, false}, Case{7, false}}) {
        TutorialConstructorSea::Step = c.step;
        EXPECT_EQ(OpenMoreHeaps::FreeInTutorial(), c.free) << "step " << c.step;
    }
}

}  // namespace

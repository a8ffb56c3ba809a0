// The real binary killed in the middle of the main tutorial, the way a phone kills a game in the
// background: the next start, through continue, resumes at the step the player had reached.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "SessionRunner.h"

namespace fs = std::filesystem;

namespace {

using sessiontest::RunResult;
using sessiontest::Wait;

class TutorialSession : public sessiontest::SessionTest {
protected:
    TutorialSession() : SessionTest("tutorial") {}

    std::vector<std::string> Arguments(const std::string& script) const {
        std::vector<std::string> args = BaseArguments();
        args.insert(args.end(), {"--script", std::string(VELTRANA_TESTS_DIR) + "/tutorials/sessions/" + script});
        return args;
    }
};

TEST_F(TutorialSession, AKillInTheCampResumesTheMainTutorialAtTheSameStep) {
    auto args = Arguments("main_then_killed.vscript");
    pid_t child = Start(args);
    ASSERT_GT(child, 0);
    // The script marks the moment it has done four steps and the save has had its second, then
    // plays on until it is killed.
    const fs::path marker = dir / "four_steps_done.png";
    ASSERT_NE(WaitForMarker(child, marker), Wait::Ended) << "the session ended before the kill";
    ASSERT_TRUE(fs::exists(marker)) << "the first session never reached its fifth step";
    ASSERT_TRUE(Kill(child));

    RunResult resumed = Run(Arguments("main_resumed.vscript"));
    EXPECT_EQ(resumed.code, 0) << resumed.out;
}

// A kill while the bush's entry panel asks for the trip's price: the game goes on before the
// trip, so the expedition is paid when the player sets off, never skipped into for free.
TEST_F(TutorialSession, AKillAtTheEntryPanelGoesOnBeforeTheTrip) {
    auto args = Arguments("main_killed_at_the_entry_panel.vscript");
    pid_t child = Start(args);
    ASSERT_GT(child, 0);
    const fs::path marker = dir / "at_the_entry_panel.png";
    ASSERT_NE(WaitForMarker(child, marker), Wait::Ended) << "the session ended before the kill";
    ASSERT_TRUE(fs::exists(marker)) << "the first session never reached the entry panel";
    ASSERT_TRUE(Kill(child));

    RunResult resumed = Run(Arguments("main_resumed_before_the_trip.vscript"));
    EXPECT_EQ(resumed.code, 0) << resumed.out;
}

}  // namespace

/*
 * Checks that granting reward 3 shortens a building under way, changes nothing when none is, and
 * still works after a process reset.
 */
#include <gtest/gtest.h>

#include "FreshProcess.h"
#include "ShellTestSupport.h"
#include "camp/BuildingsState.h"
#include "services/RewardedPlacement.h"

namespace {

using Fire = BuildingsState::BuildingsTimeParameters;

class VideoRewardsTest : public shelltest::ShellTest {};

TEST_F(VideoRewardsTest, TheBuildingVideoSpeedsUpOnlyABuildingInProgress) {
    // BuildingsState is used without an instance, so each test resets it before and after to keep
    // buildings from reaching another test.
    BuildingsState::Reset();
    RewardedPlacement::Grant(3);
    EXPECT_EQ(BuildingsState::GetBuilidngCurrentTime(Fire::Fire), 0) << "nothing in progress, nothing changes";
    BuildingsState::SetBuilidngState(Fire::Fire);
    RewardedPlacement::Grant(3);
    EXPECT_TRUE(BuildingsState::GetBuilidngFinishState(Fire::Fire)) << "the fire takes a minute; five are paid";
    BuildingsState::Reset();
}

TEST_F(VideoRewardsTest, AFullResetKeepsTheRewardHooksTheShellRegistered) {
    FreshProcess();  // the state goes back to a fresh process; the wiring stays
    BuildingsState::Reset();
    BuildingsState::SetBuilidngState(Fire::Fire);
    // The grant can finish the fire only if its hook outlived both resets above.
    RewardedPlacement::Grant(3);
    EXPECT_TRUE(BuildingsState::GetBuilidngFinishState(Fire::Fire));
    BuildingsState::Reset();
}

}  // namespace

#include "platform/ProcessState.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "platform/Clock.h"
#include "platform/Engine.h"
#include "platform/Settings.h"

using platform::ProcessState;
using Scope = ProcessState::Scope;

namespace {

// What the resets of this test did, in order. The list is process-wide, so every name here is
// the test's own and the entries of the engine run alongside.
std::vector<std::string>& Ran() {
    static std::vector<std::string> ran;
    return ran;
}
std::vector<std::string> Ours() {
    std::vector<std::string> ours;
    for (auto& r : Ran())
        if (r.rfind("t.", 0) == 0) ours.push_back(r);
    return ours;
}
ProcessState::Fn Note(std::string what) {
    return [what] { Ran().push_back(what); };
}

TEST(ProcessState, ResetsRunInRegistrationOrderOnceEachAndANewGameOnlyTouchesProgress) {
    ProcessState::Add("t.clock", Note("t.clock"), Scope::Process);
    ProcessState::Add("t.person", Note("t.person"), Scope::Progress);
    ProcessState::Add("t.resources", Note("t.resources"), Scope::Progress, Note("t.resources.newGame"));
    ProcessState::Add("t.counter", Note("t.counter"), Scope::Process);
    // Registration runs again (a second engine, a test fixture): nothing moves, nothing doubles.
    ProcessState::Add("t.person", Note("t.person.second"), Scope::Process);
    ProcessState::Add("t.clock", Note("t.clock.second"), Scope::Progress);

    Ran().clear();
    ProcessState::ResetAll();
    EXPECT_EQ(Ours(), (std::vector<std::string>{"t.clock", "t.person", "t.resources", "t.counter"}));

    Ran().clear();
    ProcessState::ResetProgress();
    EXPECT_EQ(Ours(), (std::vector<std::string>{"t.person", "t.resources.newGame"}));

    auto progress = ProcessState::Names(Scope::Progress);
    EXPECT_EQ(std::count(progress.begin(), progress.end(), "t.person"), 1);
    EXPECT_EQ(std::count(progress.begin(), progress.end(), "t.clock"), 0);
}

TEST(ProcessState, AWiringConnectsAtOnceAndAgainAfterEveryFullResetWhateverTheOrder) {
    static std::function<void()> hook;
    ProcessState::AddWiring("t.wire", [] { hook = [] { Ran().push_back("t.hook"); }; });
    ASSERT_TRUE(hook) << "registering connects";
    // Registered after the wiring, the entry that empties the hook still does not leave it empty.
    ProcessState::Add(
        "t.emptiesHook", [] { hook = nullptr; }, Scope::Process);
    ProcessState::AddWiring("t.wire", [] { hook = nullptr; });  // a second registration keeps the first

    ProcessState::ResetAll();
    ASSERT_TRUE(hook);
    Ran().clear();
    hook();
    EXPECT_EQ(Ours(), (std::vector<std::string>{"t.hook"}));
}

TEST(ProcessState, TheEngineListsItsOwnStaticsAndAFullResetKeepsARunningHeadlessClockOnFrames) {
    auto names = ProcessState::Names();
    for (const char* engineState : {"Http", "Settings", "Device", "Clock", "SceneManager", "Input", "Audio",
                                    "AnalyticsSdk", "RewardedVideoAd", "VideoAdvertisement", "PushSdk"})
        EXPECT_NE(std::find(names.begin(), names.end(), engineState), names.end()) << engineState;

    platform::Settings::Set("push.appId", "from-a-test");
    platform::Engine engine{platform::EngineOptions{}};
    ProcessState::ResetAll();
    EXPECT_NE(platform::Settings::Get("push.appId"), "from-a-test");
    EXPECT_TRUE(platform::Clock::Pinned()) << "the headless engine's wall clock still moves with its frames";
}

}  // namespace

// A session of the real binary killed in the middle of play, the way a phone kills a game in the
// background: what it spent must still be in the save at the next start.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "SessionRunner.h"

namespace fs = std::filesystem;

namespace {

using sessiontest::Wait;

class SurvivorSession : public sessiontest::SessionTest {
protected:
    SurvivorSession() : SessionTest("survivor") {}

    std::vector<std::string> Arguments(const std::string& scene, const std::string& script,
                                       const std::vector<std::string>& prefs) const {
        std::vector<std::string> args = BaseArguments();
        args.insert(args.end(), {"--scene-dir", VELTRANA_TESTS_DIR "/scenes"});
        if (!scene.empty()) args.insert(args.end(), {"--scene", scene});
        if (!script.empty())
            args.insert(args.end(), {"--script", std::string(VELTRANA_TESTS_DIR) + "/survivor/sessions/" + script});
        for (size_t i = 0; i + 1 < prefs.size(); i += 2) args.insert(args.end(), {"--set-pref", "int", prefs[i], prefs[i + 1]});
        return args;
    }

    std::string DumpPrefs() const {
        auto args = Arguments("", "", {});
        args.push_back("--dump-prefs");
        return Run(args).out;
    }
};

TEST_F(SurvivorSession, SpentCrystalsSurviveAKillDuringPlay) {
    auto args = Arguments("SurvivorSpend", "spend_then_killed.vscript", {"PersonResources.Crystals", "30"});
    pid_t child = Start(args);
    ASSERT_GT(child, 0);
    // The script takes its screenshot a few seconds of play after the spend, then plays on.
    const fs::path ready = dir / "spent.png";
    ASSERT_NE(WaitForMarker(child, ready), Wait::Ended) << "the session ended before the kill";
    ASSERT_TRUE(fs::exists(ready));
    ASSERT_TRUE(Kill(child));

    std::string prefs = DumpPrefs();
    EXPECT_NE(prefs.find("{\"key\":\"PersonResources.Crystals\",\"type\":\"int\",\"value\":10}"), std::string::npos)
        << prefs;
}

}  // namespace

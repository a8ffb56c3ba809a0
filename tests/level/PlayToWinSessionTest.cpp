// `play-to-win` with a survivor too weak to go on: a loss that ends in a coma, or a Retry the level
// refuses, ends the command with that reason, and is never counted as another play.
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "SessionRunner.h"

namespace {

class PlayToWinSession : public sessiontest::SessionTest {
protected:
    PlayToWinSession() : SessionTest("playtowin") {}
};

TEST_F(PlayToWinSession, ALossTheSurvivorCannotRetryEndsWithItsReason) {
    for (const char* level : {"Forest", "Airplane"}) {
        {
            std::ofstream script(dir / "play.vscript");
            script << "frames 10\nplay-to-win 3\n";
        }
        std::vector<std::string> args = BaseArguments();
        args.insert(args.end(),
                    {"--scene", level, "--set-pref", "int", "health", "2", "--set-pref", "int", "Bush.Tutorial.Step.2",
                     "1", "--set-pref", "int", "Tutorial.Play", "1", "--script", (dir / "play.vscript").string()});
        sessiontest::RunResult r = Run(args);
        EXPECT_EQ(r.code, 1) << level << r.out;
        EXPECT_NE(r.out.find("lost 1 time(s)"), std::string::npos) << level << ": " << r.out;
        EXPECT_EQ(r.out.find("no win in"), std::string::npos) << level << ": a refused Retry counted as a play";
    }
}

}  // namespace

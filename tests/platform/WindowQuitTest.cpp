// The binary's own quit from a window leaves the window, its GL context and its textures to the
// system, never the save: the store is written and closed (its log folded back into the file and
// removed), the log file is whole, and the next start reads what was kept.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "SessionRunner.h"

namespace fs = std::filesystem;

namespace {

class WindowQuitTest : public sessiontest::SessionTest {
protected:
    WindowQuitTest() : SessionTest("window-quit") {}
};

TEST_F(WindowQuitTest, AQuitFromTheWindowLeavesTheSaveWrittenAndClosed) {
    std::ofstream(dir / "quit.vscript") << "frames 2\nquit\n";
    // Without a display SDL's offscreen stand-in opens the window, as the window bench does.
    if (!std::getenv("DISPLAY")) ::setenv("SDL_VIDEODRIVER", "offscreen", 0);
    ::setenv("SDL_AUDIODRIVER", "dummy", 0);
    sessiontest::RunResult run = Run({VELTRANA_BINARY, "--lang", "en", "--data-dir", dir.string(), "--set-pref", "int",
                                      "Probe", "7", "--script", (dir / "quit.vscript").string()});
    ASSERT_EQ(run.code, 0) << run.out;
    EXPECT_NE(run.out.find("first frame presented"), std::string::npos) << "the session ran in a window\n" << run.out;
    ASSERT_TRUE(fs::exists(dir / "prefs.sqlite"));
    EXPECT_FALSE(fs::exists(dir / "prefs.sqlite-wal")) << "the store was closed, its log folded back into the file";
    EXPECT_FALSE(fs::exists(dir / "prefs.sqlite-shm"));
    std::ifstream logFile(dir / "veltrana.log");
    std::string log((std::istreambuf_iterator<char>(logFile)), std::istreambuf_iterator<char>());
    ASSERT_FALSE(log.empty());
    EXPECT_EQ(log.back(), '\n') << "the log's last line is whole";

    std::string kept = Run({VELTRANA_BINARY, "--data-dir", dir.string(), "--dump-prefs"}).out;
    EXPECT_NE(kept.find(R"({"key":"Probe","type":"int","value":7})"), std::string::npos) << kept;
}

}  // namespace

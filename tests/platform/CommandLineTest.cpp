// End-to-end checks of the real `veltrana` binary: options, the save dump and script failures.
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

namespace {

struct RunResult {
    int code;
    std::string out;
};

RunResult Veltrana(const std::string& args) {
    std::string cmd = std::string(VELTRANA_BINARY) + " " + args + " 2>&1";
    FILE* p = popen(cmd.c_str(), "r");
    std::string out;
    char buf[4096];
    while (p && fgets(buf, sizeof buf, p)) out += buf;
    int status = p ? pclose(p) : -1;
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, out};
}

class CommandLineTest : public ::testing::Test {
protected:
    void SetUp() override {
        dir = std::filesystem::temp_directory_path() /
              ("veltrana-cli-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "-" +
               ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir);
    }
    void TearDown() override { std::filesystem::remove_all(dir); }
    std::string Script(const std::string& text) {
        std::string path = (dir / "s.vscript").string();
        std::ofstream(path) << text;
        return path;
    }
    std::string Base() { return "--headless --data-dir " + dir.string() + " --scene-dir " + VELTRANA_TESTS_DIR "/scenes "; }
    std::filesystem::path dir;
};

TEST_F(CommandLineTest, UnknownOptionIsAClearErrorNotACrash) {
    RunResult r = Veltrana("--frobnicate");
    EXPECT_EQ(r.code, 2);
    EXPECT_NE(r.out.find("unknown option \"--frobnicate\""), std::string::npos) << r.out;
}

TEST_F(CommandLineTest, SetPrefIsStoredAndDumpedAsJsonLines) {
    RunResult r = Veltrana(Base() + "--set-pref int energy 42 --set-pref string PersonState.Poison \"a \\\"b\\\"\" "
                              "--set-pref float ComaCounter._Timer 1.5 --dump-prefs");
    ASSERT_EQ(r.code, 0) << r.out;
    EXPECT_NE(r.out.find("{\"key\":\"energy\",\"type\":\"int\",\"value\":42}"), std::string::npos) << r.out;
    EXPECT_NE(r.out.find("{\"key\":\"ComaCounter._Timer\",\"type\":\"float\",\"value\":1.5}"), std::string::npos);
    EXPECT_NE(r.out.find("\"value\":\"a \\\"b\\\"\""), std::string::npos) << r.out;
    // The values persist in the data folder.
    RunResult again = Veltrana(Base() + "--dump-prefs");
    EXPECT_NE(again.out.find("\"energy\""), std::string::npos);
}

TEST_F(CommandLineTest, BadSetPrefValueIsRefused) {
    RunResult r = Veltrana(Base() + "--set-pref int energy lots --dump-prefs");
    EXPECT_EQ(r.code, 2);
    EXPECT_NE(r.out.find("not a valid int"), std::string::npos) << r.out;
}

TEST_F(CommandLineTest, ScriptFailureNamesTheLineAndWhatItSaw) {
    struct Case {
        std::string script;
        std::string expected;
    };
    std::vector<Case> cases = {
        {"frames 2\nexpect scene Nowhere\n", ":2: expect scene Nowhere"},
        {"# comment\nfrobnicate 3\n", ":2: frobnicate 3"},
        {"frames 1\nexpect text \"No such label\"\n", "no visible text \"No such label\""},
        {"tap Canvas/Missing\n", "no object at Canvas/Missing"},
        {"expect pref energy 5\n", "no stored key energy"},
        {"swap 0 0 1 0\n", "swap needs an open match-3 level"},
        {"wait nonsense\n", "usage: wait SECONDS"},
    };
    for (auto& c : cases) {
        RunResult r = Veltrana(Base() + "--scene TestUi --script " + Script(c.script));
        EXPECT_EQ(r.code, 1) << c.script << r.out;
        EXPECT_NE(r.out.find(c.expected), std::string::npos) << c.script << "\n" << r.out;
    }
}

TEST_F(CommandLineTest, ScriptTapsThroughTheRealInputPath) {
    std::string script =
        "frames 2\n"
        "expect text \"Sound\"\n"
        "expect hidden Canvas/Toggle/Check\n"
        "tap Canvas/Toggle\n"
        "expect visible Canvas/Toggle/Check\n"
        "tap-text \"Sound\"\n"
        "expect hidden Canvas/Toggle/Check\n"
        "set-pref int TestUi.Extra 7\n"
        "expect pref TestUi.Extra 7\n"
        "pause\nclock +3600\nresume\n"
        "key back\n"
        "expect hidden Canvas/Hidden\n"
        "screenshot " + (dir / "shot.png").string() + "\n";
    RunResult r = Veltrana(Base() + "--scene TestUi --script " + Script(script));
    ASSERT_EQ(r.code, 0) << r.out;
    EXPECT_TRUE(std::filesystem::exists(dir / "shot.png"));
    RunResult dump = Veltrana(Base() + "--dump-prefs");
    EXPECT_NE(dump.out.find("{\"key\":\"TestUi.Extra\",\"type\":\"int\",\"value\":7}"), std::string::npos) << dump.out;
}

}  // namespace

// A session of the real binary killed in the middle of play, the way a phone kills a game in the
// background: what it spent must still be in the save at the next start.
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

namespace fs = std::filesystem;

namespace {

struct RunResult {
    int code;
    std::string out;
};

class SurvivorSession : public ::testing::Test {
protected:
    void SetUp() override {
        dir = fs::temp_directory_path() /
              ("veltrana-survivor-" + std::to_string(getpid()) + "-" +
               ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(dir);
        fs::create_directories(dir);
    }
    void TearDown() override { fs::remove_all(dir); }

    std::vector<std::string> Arguments(const std::string& scene, const std::string& script,
                                       const std::vector<std::string>& prefs) const {
        std::vector<std::string> args = {VELTRANA_BINARY, "--headless", "--lang", "en", "--seed", "1",
                                         "--data-dir", dir.string(), "--scene-dir", VELTRANA_TESTS_DIR "/scenes"};
        if (!scene.empty()) args.insert(args.end(), {"--scene", scene});
        if (!script.empty())
            args.insert(args.end(), {"--script", std::string(VELTRANA_TESTS_DIR) + "/survivor/sessions/" + script});
        for (size_t i = 0; i + 1 < prefs.size(); i += 2) args.insert(args.end(), {"--set-pref", "int", prefs[i], prefs[i + 1]});
        return args;
    }

    RunResult Run(const std::vector<std::string>& args) const {
        std::string cmd = "cd '" + dir.string() + "' &&";
        for (const auto& a : args) cmd += " '" + a + "'";
        cmd += " 2>&1";
        FILE* p = popen(cmd.c_str(), "r");
        std::string out;
        char buf[4096];
        while (p && fgets(buf, sizeof buf, p)) out += buf;
        int status = p ? pclose(p) : -1;
        return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, out};
    }

    std::string DumpPrefs() const {
        auto args = Arguments("", "", {});
        args.push_back("--dump-prefs");
        return Run(args).out;
    }

    fs::path dir;
};

TEST_F(SurvivorSession, SpentCrystalsSurviveAKillDuringPlay) {
    auto args = Arguments("SurvivorSpend", "spend_then_killed.vscript", {"PersonResources.Crystals", "30"});
    pid_t child = fork();
    if (child == 0) {
        if (chdir(dir.c_str()) != 0) _exit(3);
        std::vector<char*> argv;
        for (auto& a : args) argv.push_back(a.data());
        argv.push_back(nullptr);
        execv(argv[0], argv.data());
        _exit(4);
    }
    ASSERT_GT(child, 0);
    // The script takes its screenshot a few seconds of play after the spend, then plays on.
    const fs::path ready = dir / "spent.png";
    auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    while (!fs::exists(ready) && std::chrono::steady_clock::now() < deadline) {
        int status = 0;
        if (waitpid(child, &status, WNOHANG) == child) FAIL() << "the session ended before the kill";
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    ASSERT_TRUE(fs::exists(ready));
    kill(child, SIGKILL);
    int status = 0;
    waitpid(child, &status, 0);
    ASSERT_TRUE(WIFSIGNALED(status));

    std::string prefs = DumpPrefs();
    EXPECT_NE(prefs.find("{\"key\":\"PersonResources.Crystals\",\"type\":\"int\",\"value\":10}"), std::string::npos)
        << prefs;
}

}  // namespace

// The real binary killed in the middle of the main tutorial, the way a phone kills a game in the
// background: the next start, through continue, resumes at the step the player had reached.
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

class TutorialSession : public ::testing::Test {
protected:
    void SetUp() override {
        dir = fs::temp_directory_path() / ("veltrana-tutorial-" + std::to_string(getpid()));
        fs::remove_all(dir);
        fs::create_directories(dir);
    }
    void TearDown() override { fs::remove_all(dir); }

    std::vector<std::string> Arguments(const std::string& script) const {
        return {VELTRANA_BINARY, "--headless",
                "--lang",        "en",
                "--seed",        "1",
                "--data-dir",    dir.string(),
                "--script",      std::string(VELTRANA_TESTS_DIR) + "/tutorials/sessions/" + script};
    }
    int Run(const std::vector<std::string>& args, std::string& out) const {
        std::string cmd = "cd '" + dir.string() + "' &&";
        for (const auto& a : args) cmd += " '" + a + "'";
        cmd += " 2>&1";
        FILE* p = popen(cmd.c_str(), "r");
        char buf[4096];
        while (p && fgets(buf, sizeof buf, p)) out += buf;
        int status = p ? pclose(p) : -1;
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }
    fs::path dir;
};

TEST_F(TutorialSession, AKillInTheCampResumesTheMainTutorialAtTheSameStep) {
    auto args = Arguments("main_then_killed.vscript");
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
    // The script marks the moment it has done four steps and the save has had its second, then
    // plays on until it is killed.
    const fs::path marker = dir / "four_steps_done.png";
    auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    while (!fs::exists(marker) && std::chrono::steady_clock::now() < deadline) {
        int status = 0;
        if (waitpid(child, &status, WNOHANG) == child) FAIL() << "the session ended before the kill";
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    ASSERT_TRUE(fs::exists(marker)) << "the first session never reached its fifth step";
    kill(child, SIGKILL);
    int status = 0;
    waitpid(child, &status, 0);
    ASSERT_TRUE(WIFSIGNALED(status));

    std::string out;
    EXPECT_EQ(Run(Arguments("main_resumed.vscript"), out), 0) << out;
}

}  // namespace

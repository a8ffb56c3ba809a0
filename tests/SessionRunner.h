// Runs the real `veltrana` binary from a fresh data folder of its own: a whole session whose output
// and exit code are kept, or one started in the background and killed the way a phone kills a game.
#pragma once
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <string>
#include <thread>
#include <utility>
#include <vector>

namespace sessiontest {

struct RunResult {
    int code;
    std::string out;
};

// The longest any one session may run, however busy the machine: a session that hangs (a bad
// value accepted, a script waiting on what never comes) ends as a failure here instead of holding
// the test until CTest's own limit. A killed session's code is 124 (timeout) or a signal.
constexpr int SessionLimitSeconds = 240;

// What became of a session started in the background while it was awaited.
enum class Wait { Marked, Ended, TimedOut };

class SessionTest : public ::testing::Test {
protected:
    // `tag` names the data folder, so a left-over one says which test it came from.
    explicit SessionTest(std::string tag) : tag_(std::move(tag)) {}

    void SetUp() override {
        dir =
            std::filesystem::temp_directory_path() / ("veltrana-" + tag_ + "-" + std::to_string(getpid()) + "-" +
                                                      ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir);
    }
    void TearDown() override { std::filesystem::remove_all(dir); }

    // The options every session starts with: headless, English, one seed and its own data folder.
    std::vector<std::string> BaseArguments() const {
        return {VELTRANA_BINARY, "--headless", "--lang", "en", "--seed", "1", "--data-dir", dir.string()};
    }

    // Runs to the end from the data folder, with stderr in the output.
    RunResult Run(const std::vector<std::string>& args) const {
        std::string cmd = "cd '" + dir.string() + "' && timeout -k 5 " + std::to_string(SessionLimitSeconds);
        for (const auto& a : args) cmd += " '" + a + "'";
        cmd += " 2>&1";
        FILE* p = popen(cmd.c_str(), "r");
        std::string out;
        char buf[4096];
        while (p && fgets(buf, sizeof buf, p)) out += buf;
        int status = p ? pclose(p) : -1;
        int code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
        if (code == 124) out += "\n[stopped after its limit of " + std::to_string(SessionLimitSeconds) + " s]\n";
        return {code, out};
    }

    // Starts the session in the background from the data folder; the child's id, or -1. The
    // session's own alarm ends it after the limit even when the test never kills it.
    pid_t Start(std::vector<std::string> args) const {
        pid_t child = fork();
        if (child == 0) {
            if (chdir(dir.c_str()) != 0) _exit(3);
            alarm(SessionLimitSeconds);  // kept across execv
            std::vector<char*> argv;
            for (auto& a : args) argv.push_back(a.data());
            argv.push_back(nullptr);
            execv(argv[0], argv.data());
            _exit(4);
        }
        return child;
    }

    // Waits for the session to write `marker` (the script's screenshot of the moment to kill at).
    // A session that ends first has been reaped.
    static Wait WaitForMarker(pid_t child, const std::filesystem::path& marker) {
        constexpr auto kLongest = std::chrono::seconds(60);
        constexpr auto kPoll = std::chrono::milliseconds(20);
        auto deadline = std::chrono::steady_clock::now() + kLongest;
        while (!std::filesystem::exists(marker) && std::chrono::steady_clock::now() < deadline) {
            int status = 0;
            if (waitpid(child, &status, WNOHANG) == child) return Wait::Ended;
            std::this_thread::sleep_for(kPoll);
        }
        return std::filesystem::exists(marker) ? Wait::Marked : Wait::TimedOut;
    }

    // Kills the session outright and reaps it; true when the kill is what ended it.
    static bool Kill(pid_t child) {
        kill(child, SIGKILL);
        int status = 0;
        waitpid(child, &status, 0);
        return WIFSIGNALED(status);
    }

    std::filesystem::path dir;

private:
    std::string tag_;
};

}  // namespace sessiontest

// Sessions of the real binary that outlive one process: a craft paid for and then killed with the
// game, and a level played after the camp that carries the equipped lances in and back home.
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

class CampSession : public ::testing::Test {
protected:
    void SetUp() override {
        dir = fs::temp_directory_path() /
              ("veltrana-camp-" + std::to_string(getpid()) + "-" +
               ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(dir);
        fs::create_directories(dir);
    }
    void TearDown() override { fs::remove_all(dir); }

    std::vector<std::string> Arguments(const std::string& scene, const std::string& script,
                                       const std::vector<std::string>& prefs) const {
        std::vector<std::string> args = {VELTRANA_BINARY, "--headless", "--lang", "en", "--seed", "1", "--data-dir", dir.string()};
        if (!scene.empty()) args.insert(args.end(), {"--scene", scene});
        if (!script.empty()) args.insert(args.end(), {"--script", script});
        // These sessions play the camp itself: the guided tutorials count as done.
        if (!script.empty())
            for (const char* key : {"TutorialConstructor.Step=25", "TutorialConstructorBasics.Step=3", "TutorialConstructorTasks.Step=7",
                                    "FirstPointInstantiated.Stone=1", "FirstPointInstantiated.Bonfire=1",
                                    "FirstPointInstantiated.Equip=1", "FirstPointInstantiated.Usage=1"}) {
                std::string k(key);
                args.insert(args.end(), {"--set-pref", "int", k.substr(0, k.find('=')), k.substr(k.find('=') + 1)});
            }
        for (size_t i = 0; i + 2 < prefs.size(); i += 3) args.insert(args.end(), {"--set-pref", prefs[i], prefs[i + 1], prefs[i + 2]});
        return args;
    }
    static std::string Session(const std::string& name) { return std::string(VELTRANA_TESTS_DIR) + "/camp/sessions/" + name; }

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

    fs::path dir;
};

TEST_F(CampSession, CraftKilledWithTheGameFinishesAtTheNextStart) {
    auto args = Arguments("Home", Session("craft_then_killed.vscript"),
                          {"int", "PersonResources.Branches", "30", "int", "PersonResources.PieceOfMetal", "2", "int",
                           "PersonResources.Rope", "1"});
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
    const fs::path ready = dir / "crafting.png";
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

    auto dump = Arguments("", "", {});
    dump.push_back("--dump-prefs");
    std::string prefs = Run(dump).out;
    EXPECT_NE(prefs.find("{\"key\":\"ItemsInProcessCraftStone0\",\"type\":\"string\",\"value\":\"0;300;300;1\"}"), std::string::npos)
        << prefs;
    EXPECT_NE(prefs.find("{\"key\":\"PersonResources.Branches\",\"type\":\"int\",\"value\":27}"), std::string::npos) << prefs;

    // The game comes back an hour later: the stamp says so.
    auto back = Arguments("Home", Session("back_after_kill.vscript"), {"string", "CraftDataTimeStone", "2020;1;1;0;0;0"});
    RunResult r = Run(back);
    EXPECT_EQ(r.code, 0) << r.out;
}

TEST_F(CampSession, LevelAfterTheCampCarriesTheLancesAndBringsTheLootHome) {
    std::string camp = std::string(VELTRANA_TESTS_DIR) + "/scripts/camp_build_craft_upgrade_equip.vscript";
    auto args = Arguments("Home", camp,
                          {"int", "PersonResources.Branches", "30", "int", "PersonResources.Wood", "30", "int",
                           "PersonResources.Rope", "8", "int", "PersonResources.PieceOfMetal", "6", "int",
                           "PersonResources.Lance", "2", "int", "PersonResources.Crystals", "200", "int", "BuildedBuild1",
                           "1", "int", "OpenedCampButtonStorage", "1"});
    RunResult first = Run(args);
    ASSERT_EQ(first.code, 0) << first.out;
    RunResult level = Run(Arguments("Bush", Session("level_after_camp.vscript"), {}));
    EXPECT_EQ(level.code, 0) << level.out;
}

}  // namespace

// End-to-end checks of the real `veltrana` binary: options, the save dump and script failures.
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <limits>
#include <random>
#include <sstream>
#include <string>

#include <nlohmann/json.hpp>

#include "app/CommandLine.h"
#include "platform/PrefStore.h"

namespace {

// How one run ended: its exit code, or -1 if the shell did not exit normally or never started, and
// its standard output and error mixed into one text.
struct RunResult {
    int code;
    std::string out;
};

// Every run has a time limit, however busy the machine: a bad value accepted leaves the game
// running, and the limit turns that into a failure (code 124) instead of a test that hangs.
constexpr int RunLimitSeconds = 60;

// `env` runs the binary under changed environment variables ("env -u DISPLAY"), when given.
RunResult Veltrana(const std::string& args, const std::string& env = "") {
    // The arguments go to the shell as they are, so callers quote whatever needs it. At the limit
    // timeout sends TERM, and KILL 5 seconds later if the game is still there. Because env comes
    // after timeout, it changes the environment of the game alone.
    std::string cmd = "timeout -k 5 " + std::to_string(RunLimitSeconds) + " " + (env.empty() ? "" : env + " ") +
                      VELTRANA_BINARY + " " + args + " 2>&1";
    FILE* p = popen(cmd.c_str(), "r");
    std::string out;
    char buf[4096];
    while (p && fgets(buf, sizeof buf, p)) out += buf;
    // Called only once the output has been read to its end; a child with more to write than the
    // pipe holds would otherwise never finish. The -1 for a failed popen does not count as a
    // normal exit, so it becomes code -1 below.
    int status = p ? pclose(p) : -1;
    int code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    if (code == 124) out += "\n[stopped after its limit of " + std::to_string(RunLimitSeconds) + " s]\n";
    return {code, out};
}

class CommandLineTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The test's name keeps tests that run side by side out of each other's folder. Whatever
        // an aborted run left under the same name is removed first, so each test starts with no
        // saved values.
        dir = std::filesystem::temp_directory_path() /
              ("veltrana-cli-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "-" +
               ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir);
    }
    void TearDown() override { std::filesystem::remove_all(dir); }
    // Each call overwrites the same file, so a run must be over before the next script is written.
    // The temporary stream closes at the end of its statement, which puts the whole text on disk
    // before the path is returned.
    std::string Script(const std::string& text) {
        std::string path = (dir / "s.vscript").string();
        std::ofstream(path) << text;
        return path;
    }
    // Ends in a space so that callers can add options directly. Runs within one test share this
    // data folder, which is how a second run can read what the first one saved.
    std::string Base() {
        return "--headless --data-dir " + dir.string() + " --scene-dir " + VELTRANA_TESTS_DIR "/scenes ";
    }
    std::filesystem::path dir;
};

TEST_F(CommandLineTest, UnknownOptionIsAClearErrorNotACrash) {
    RunResult r = Veltrana("--frobnicate");
    // In these tests 2 means the command line was refused, and 1 means that the run itself failed,
    // for example in a script check or for want of a display.
    EXPECT_EQ(r.code, 2);
    EXPECT_NE(r.out.find("unknown option \"--frobnicate\""), std::string::npos) << r.out;
}

TEST_F(CommandLineTest, SetPrefIsStoredAndDumpedAsJsonLines) {
    RunResult r = Veltrana(Base() +
                           "--set-pref int energy 42 --set-pref string PersonState.Poison \"a \\\"b\\\"\" "
                           "--set-pref float ComaCounter._Timer 1.5 --dump-prefs");
    ASSERT_EQ(r.code, 0) << r.out;
    EXPECT_NE(r.out.find("{\"key\":\"energy\",\"type\":\"int\",\"value\":42}"), std::string::npos) << r.out;
    EXPECT_NE(r.out.find("{\"key\":\"ComaCounter._Timer\",\"type\":\"float\",\"value\":1.5}"), std::string::npos);
    // The shell turns the escaped text into a "b", and the dump escapes the quotes again for JSON,
    // so the expected line has a backslash before each of them.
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

TEST_F(CommandLineTest, BadValuesExitTwoNamingTheOption) {
    struct Case {
        std::string args;
        std::string expected;
    };
    std::string folder = dir.string();
    // Several values sit just outside a range: 18446744073709551616 is 2^64, one more than a
    // 64-bit seed can hold, and 1e39 is above the largest float, about 3.4e38. The empty values
    // are quoted so that the shell still passes them as arguments.
    const std::vector<Case> cases = {
        {"--set-pref int k 99999999999", "--set-pref k: \"99999999999\" is not a valid int"},
        {"--set-pref int k 1e10", "--set-pref k: \"1e10\" is not a valid int"},
        {"--set-pref float k 1e39", "--set-pref k: \"1e39\" is not a valid float"},
        {"--set-pref float k nan", "--set-pref k: \"nan\" is not a valid float"},
        {"--seed 18446744073709551616", "--seed needs a whole number"},
        {"--seed -1", "--seed"},  // would wrap round to the largest seed
        {"--scene " + std::string(251, 'a'), "--scene: a scene name is"},
        {"--scene ../etc/passwd", "--scene: a scene name is"},
        {"--data-dir \"\"", "--data-dir: needs a folder"},
        {"--script " + folder, "--script: \"" + folder + "\" is not a readable file"},
        {"--script " + folder + "/none.vscript", "is not a readable file"},
        {"--lang xx", "--lang: \"xx\" is not a language code"},
        {"--lang \"\"", "--lang: \"\" is not a language code"},
        {"--scene-dir \"\"", "--scene-dir: needs a folder"},
        {"--scene NoSuchScene", "no scene named \"NoSuchScene\""},
        {"--set-pref int \"\" 1", "--set-pref int: a key cannot be empty"},
        {"--scene-dir /nonexistent", "--scene-dir: \"/nonexistent\" is not a folder"},
        {"--data-dir /proc/self", "--data-dir: /proc/self is not a writable data folder"},
        {"--seed -1", "--seed needs a whole number, not \"-1\""},
        {"--assets-dir " + folder, "--assets-dir: \"" + folder + "\" holds no game assets"},
    };
    for (const Case& c : cases) {
        // The row's options come after a usable --data-dir, so the --data-dir rows count on the
        // later value being the one that is checked.
        RunResult r = Veltrana("--headless --data-dir " + folder + " " + c.args);
        EXPECT_EQ(r.code, 2) << c.args << "\n" << r.out;
        EXPECT_NE(r.out.find(c.expected), std::string::npos) << c.args << "\n" << r.out;
    }
}

// With no display reachable, a window start cannot be seen: it ends with a clear error instead
// of running on unseen. A script still runs without one.
TEST_F(CommandLineTest, NoDisplayForAWindowIsAnErrorUnlessAScriptDrivesTheGame) {
    // A game left running unseen would hang here: the run's time limit turns that into a failure.
    const std::string noDisplay = "env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER";
    // No --headless here, since the run has to want a window. Both runs get the same arguments, so
    // the script is the only thing that makes the second one succeed.
    const std::string args = "--data-dir " + dir.string() + " --scene Home";
    RunResult window = Veltrana(args, noDisplay);
    EXPECT_EQ(window.code, 1) << window.out;
    EXPECT_NE(window.out.find("no display could be opened"), std::string::npos) << window.out;

    RunResult scripted = Veltrana(args + " --script " + Script("frames 2\nexpect scene Home\n"), noDisplay);
    EXPECT_EQ(scripted.code, 0) << scripted.out;
}

TEST_F(CommandLineTest, DataDirThatIsAFileExitsTwo) {
    std::ofstream(dir / "file") << "x";
    RunResult r = Veltrana("--headless --dump-prefs --data-dir " + (dir / "file").string());
    EXPECT_EQ(r.code, 2) << r.out;
    EXPECT_NE(r.out.find("--data-dir"), std::string::npos) << r.out;
}

TEST_F(CommandLineTest, DumpPrefsIsValidJsonForFloatsJsonCannotHold) {
    {
        // Written through the store itself because --set-pref refuses nan. The inner scope closes
        // the store before the binary opens the same file.
        platform::PrefStore store((dir / "prefs.sqlite").string());
        store.SetFloat("a.nan", std::numeric_limits<float>::quiet_NaN());
        store.SetFloat("b.inf", std::numeric_limits<float>::infinity());
        store.SetFloat("c.plain", 2.5f);
        ASSERT_TRUE(store.Commit());
    }
    RunResult r = Veltrana(Base() + "--dump-prefs");
    ASSERT_EQ(r.code, 0) << r.out;
    std::istringstream lines(r.out);
    std::string line;
    int parsed = 0;
    while (std::getline(lines, line)) {
        // The captured text includes standard error, so lines that are not JSON objects are passed
        // over. Parsing with exceptions off gives a discarded value for bad JSON, and the test can
        // go on to report the line.
        if (line.empty() || line[0] != '{') continue;
        auto j = nlohmann::json::parse(line, nullptr, false);
        EXPECT_FALSE(j.is_discarded()) << line;
        ++parsed;
    }
    // Without the count, a dump that printed no JSON at all would pass the loop above.
    EXPECT_EQ(parsed, 3) << r.out;
    EXPECT_NE(r.out.find("{\"key\":\"a.nan\",\"type\":\"float\",\"value\":null,\"special\":\"nan\"}"),
              std::string::npos);
}

// Random command lines from the options and the values that broke them before; none may end in
// a signal. In-process for many, through the real binary for a few.
TEST_F(CommandLineTest, RandomCommandLinesNeverAbort) {
    std::string quit = Script("quit\n");
    // The type words of --set-pref are among the options so that a draw can form a complete, valid
    // setting and not only broken ones.
    const std::vector<std::string> options = {"--data-dir",   "--seed",     "--lang",     "--scene", "--scene-dir",
                                              "--script",     "--set-pref", "int",        "float",   "string",
                                              "--dump-prefs", "--help",     "--headless", "-h",      "--"};
    const std::vector<std::string> values = {"",
                                             "0",
                                             "-1",
                                             "99999999999",
                                             "1e39",
                                             "nan",
                                             "inf",
                                             "1e10",
                                             "2147483648",
                                             "Start",
                                             std::string(300, 'x'),
                                             "../..",
                                             "en",
                                             "xx",
                                             dir.string(),
                                             quit,
                                             "\n",
                                             "--seed"};
    // The seed is fixed, so a failing command line comes up again on the next run. The real-binary
    // loop further down goes on from where the 5000 parsed lines left the generator; changing that
    // number changes its lines too.
    std::mt19937 rng(77);
    auto draw = [&] {
        std::vector<std::string> args;
        // Draws 0 to 6 arguments, each with an even chance of being an option or a value.
        for (int n = static_cast<int>(rng() % 7); n > 0; --n)
            args.push_back(rng() % 2 ? options[rng() % options.size()] : values[rng() % values.size()]);
        return args;
    };
    for (int i = 0; i < 5000; ++i) {
        std::string error;
        auto parsed = CommandLine::Parse(draw(), error);
        // A refusal has to come with a message; an empty error and no result would leave the user
        // with nothing to read.
        EXPECT_TRUE(parsed.has_value() || !error.empty());
    }
    // Wraps an argument in single quotes so that the shell passes on empty strings and line breaks
    // untouched. A quote inside closes the string, adds an escaped quote and opens it again: it's
    // becomes 'it'\''s'.
    auto quote = [](const std::string& s) {
        std::string out = "'";
        for (char c : s) out += c == '\'' ? std::string("'\\''") : std::string(1, c);
        return out + "'";
    };
    for (int i = 0; i < 24; ++i) {
        std::string args;
        for (auto& a : draw()) args += quote(a) + " ";
        // Always ends headless on a script that quits, so a valid line finishes at once.
        RunResult r = Veltrana(args + "--headless --data-dir " + dir.string() + " --script " + quit);
        // A drawn option may swallow part of the fixed ending, so a refusal is as good as a
        // success. What must not appear is 124 from the time limit, -1, or the code above 128 that
        // a shell gives for a signal.
        EXPECT_TRUE(r.code == 0 || r.code == 1 || r.code == 2) << args << "\n" << r.out;
    }
}

TEST_F(CommandLineTest, ScriptFailureNamesTheLineAndWhatItSaw) {
    struct Case {
        std::string script;
        std::string expected;
    };
    // The number in ":2:" is the line in the script file, and comment lines count, as the second
    // row shows. 2147483648 is 2^31, one more than an int holds.
    std::vector<Case> cases = {
        {"frames 2\nexpect scene Nowhere\n", ":2: expect scene Nowhere"},
        {"# comment\nfrobnicate 3\n", ":2: frobnicate 3"},
        {"frames 1\nexpect text \"No such label\"\n", "no visible text \"No such label\""},
        {"tap Canvas/Missing\n", "no object at Canvas/Missing"},
        // "hidden" is about an object that is there: a path naming nothing is a typo, not a pass.
        {"frames 1\nexpect hidden Canvas/Missing\n", ":2: expect hidden Canvas/Missing\n  no object at Canvas/Missing"},
        {"frames 1\nexpect hidden Canvas/Toggle\n", "Canvas/Toggle is visible"},
        {"frames 1\nexpect absent Canvas/Hidden\n", "an object is at Canvas/Hidden"},
        {"expect pref energy 5\n", "no stored key energy"},
        {"swap 0 0 1 0\n", "swap needs an open match-3 level"},
        {"wait nonsense\n", "usage: wait SECONDS"},
        {"frames 2147483648\n", "frames: at most"},
        {"set-pref int k 1e10\n", "out of the int range: 1e10"},
        {"set-pref float k 1e39\n", "out of the float range: 1e39"},
        {"clock +1e19\n", "within the years 1 to 9999"},
        {"clock -1e12\n", "within the years 1 to 9999"},
    };
    for (auto& c : cases) {
        RunResult r = Veltrana(Base() + "--scene TestUi --script " + Script(c.script));
        EXPECT_EQ(r.code, 1) << c.script << r.out;
        EXPECT_NE(r.out.find(c.expected), std::string::npos) << c.script << "\n" << r.out;
    }
}

TEST_F(CommandLineTest, ScriptTapsThroughTheRealInputPath) {
    // The toggle starts unchecked. The tap by path checks it and the tap on its label clears it
    // again, so both ways of tapping must reach the same control.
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
        "expect absent Canvas/Missing\n"
        "screenshot " +
        (dir / "shot.png").string() + "\n";
    RunResult r = Veltrana(Base() + "--scene TestUi --script " + Script(script));
    ASSERT_EQ(r.code, 0) << r.out;
    EXPECT_TRUE(std::filesystem::exists(dir / "shot.png"));
    // A second process reads the value back, so it was saved to disk and not only held by the run
    // that set it.
    RunResult dump = Veltrana(Base() + "--dump-prefs");
    EXPECT_NE(dump.out.find("{\"key\":\"TestUi.Extra\",\"type\":\"int\",\"value\":7}"), std::string::npos) << dump.out;
}

}  // namespace

namespace {

TEST_F(CommandLineTest, StoreThatCannotBeOpenedIsToldOnScreenOnceAndLeftAlone) {
    // A folder with the save file's name makes the store impossible to open, whatever rights the
    // test runs with.
    std::filesystem::create_directories(dir / "prefs.sqlite");
    std::string script =
        "frames 3\n"
        "expect text \"Progress is not being saved: where the save file " +
        (dir / "prefs.sqlite").string() +
        " belongs there is a folder or a link that leads nowhere. Move it away and your progress will be saved.\"\n"
        "screenshot " +
        (dir / "notice.png").string() +
        "\n"
        "wait 7\n"
        "expect absent SaveNotice/SaveNoticeStrip(Clone)\n"
        "set-pref int kept 1\n"
        "wait 2\n";
    // The language is fixed because the script compares the notice word for word in English. The
    // later set-pref has nowhere to be saved, yet the run must still end with 0.
    RunResult r = Veltrana("--headless --lang en --data-dir " + dir.string() + " --script " + Script(script));
    EXPECT_EQ(r.code, 0) << r.out;
    // The game must not remove or replace what stands in the save file's place.
    EXPECT_TRUE(std::filesystem::is_directory(dir / "prefs.sqlite"));
}

}  // namespace

namespace {

// A script is any readable file or stream; a folder or a missing file stays an error (above).
TEST_F(CommandLineTest, AScriptMayComeFromAnyReadableStream) {
    // Spelled out instead of going through Veltrana because the command has to stand at the end of
    // a pipe or inside bash. The shell reports the status of a pipe's last command, which here is
    // the game's.
    const std::string base = "timeout -k 5 " + std::to_string(RunLimitSeconds) + " " + VELTRANA_BINARY + " " + Base() + "--scene TestUi --script ";
    struct Case {
        std::string command;
        int code;
    };
    // An empty script passes, as it checks nothing. The last row needs bash, since plain sh need
    // not know <(...), and its backslashes are doubled once more because the outer shell removes
    // one level inside the double quotes.
    const std::vector<Case> cases = {
        {base + "/dev/null", 0},
        {"printf 'frames 2\\nexpect scene TestUi\\n' | " + base + "/dev/stdin", 0},
        {"printf 'frames 2\\nexpect scene Nowhere\\n' | " + base + "/dev/stdin", 1},
        {"bash -c \"" + base + "<(printf 'frames 2\\\\nexpect scene TestUi\\\\n')\"", 0},
    };
    for (const Case& c : cases) {
        FILE* p = popen((c.command + " 2>&1").c_str(), "r");
        ASSERT_TRUE(p);
        std::string out;
        char buf[4096];
        while (fgets(buf, sizeof buf, p)) out += buf;
        int status = pclose(p);
        EXPECT_EQ(WIFEXITED(status) ? WEXITSTATUS(status) : -1, c.code) << c.command << "\n" << out;
        // Checked apart from the exit code, so that the row expecting 1 cannot pass because its
        // stream was refused.
        EXPECT_EQ(out.find("is not a readable file"), std::string::npos) << c.command << "\n" << out;
    }
}

TEST_F(CommandLineTest, ALanguageCodeInCapitalsReadsAsTheLanguage) {
    for (const char* code : {"EN", "En", "RU", "pt-BR"}) {
        std::string error;
        auto parsed = CommandLine::Parse({"--lang", code}, error);
        ASSERT_TRUE(parsed) << code << ": " << error;
        std::string lower = code;
        // Only the two language letters are lowered: "EN" becomes "en", while "pt-BR" must keep
        // its region in capitals.
        for (size_t i = 0; i < 2; ++i) lower[i] = static_cast<char>(std::tolower(lower[i]));
        EXPECT_EQ(parsed->lang, lower) << code;
    }
}

// A scene that cannot be built is told on screen, and a script run ends non-zero even when the
// script checked nothing that failed.
TEST_F(CommandLineTest, ABrokenFirstSceneIsToldOnScreenAndFailsAScriptRun) {
    // Works on a copy, because the next step damages a scene and the real assets are shared with
    // the other tests.
    const std::filesystem::path assets = dir / "assets";
    std::filesystem::copy(VELTRANA_ASSETS_DIR, assets, std::filesystem::copy_options::recursive);
    // A lone brace is JSON that ends too early, so the file can be read but not parsed.
    std::ofstream(assets / "scenes" / "Start.json", std::ios::trunc) << "{";
    const std::string args =
        "--headless --lang en --data-dir " + (dir / "data").string() + " --assets-dir " + assets.string();
    // This script only lets frames pass, so the exit code of 1 can come only from the broken
    // scene.
    RunResult quiet = Veltrana(args + " --script " + Script("frames 3\n"));
    EXPECT_EQ(quiet.code, 1) << quiet.out;
    EXPECT_NE(quiet.out.find("the scene \"Start\" could not be built"), std::string::npos) << quiet.out;
    RunResult seen =
        Veltrana(args + " --script " +
                 Script("frames 3\nexpect text \"The screen Start could not be opened: its data is damaged. "
                        "The details are in the game's log.\"\n"));
    EXPECT_EQ(seen.code, 1) << seen.out;
    // The exit code is 1 whether or not the script's check passed, so the missing failure message
    // is what proves that the text was visible.
    EXPECT_EQ(seen.out.find("no visible text"), std::string::npos) << "the error is on screen\n" << seen.out;
}

// Without --data-dir the save goes where the desktop keeps user data; with no home at all the
// game says so instead of saving into the current folder.
TEST_F(CommandLineTest, TheDefaultDataFolderFollowsTheUsersHomeAndIsAnErrorWithoutOne) {
    const std::string run = std::string("--headless --set-pref int kept 1 --dump-prefs");
    const std::string home = (dir / "home").string();
    const std::string xdg = (dir / "xdg").string();
    RunResult homeOnly = Veltrana(run, "env -u XDG_DATA_HOME HOME=" + home);
    EXPECT_EQ(homeOnly.code, 0) << homeOnly.out;
    EXPECT_TRUE(std::filesystem::exists(dir / "home/.local/share/veltrana/prefs.sqlite"));
    // Both variables are set, and the save must land under XDG_DATA_HOME, which shows that it
    // comes before HOME.
    RunResult withXdg = Veltrana(run, "env HOME=" + home + " XDG_DATA_HOME=" + xdg);
    EXPECT_EQ(withXdg.code, 0) << withXdg.out;
    EXPECT_TRUE(std::filesystem::exists(dir / "xdg/veltrana/prefs.sqlite"));

    const std::filesystem::path cwd = dir / "cwd";
    std::filesystem::create_directories(cwd);
    // The run starts inside a new, empty folder, so a save that fell back to the current directory
    // would show up there.
    RunResult none = Veltrana(run, "env -C " + cwd.string() + " -u HOME -u XDG_DATA_HOME");
    EXPECT_EQ(none.code, 2) << none.out;
    EXPECT_NE(none.out.find("no data folder"), std::string::npos) << none.out;
    EXPECT_TRUE(std::filesystem::is_empty(cwd)) << "nothing is saved into the current folder";
}

}  // namespace

// Sessions of the real binary that outlive one process: a craft paid for and then killed with the
// game, and a level played after the camp that carries the equipped lances in and back home.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "SessionRunner.h"

namespace fs = std::filesystem;

namespace {

using sessiontest::RunResult;
using sessiontest::Wait;

// Fixture for tests that start the game several times in a row. Each test builds every command
// line through Arguments, and what one process saved is what the next one starts from, so the
// order of the runs matters.
class CampSession : public sessiontest::SessionTest {
protected:
    CampSession() : SessionTest("camp") {}

    // The prefs list is flat, three strings per entry: type, key, value. An empty scene or script
    // leaves its flag out.
    std::vector<std::string> Arguments(const std::string& scene, const std::string& script,
                                       const std::vector<std::string>& prefs) const {
        std::vector<std::string> args = BaseArguments();
        if (!scene.empty()) args.insert(args.end(), {"--scene", scene});
        if (!script.empty()) args.insert(args.end(), {"--script", script});
        // These sessions play the camp itself: the guided tutorials count as done, and the story has
        // passed the axe's mission, so the workbench shows the axe's recipe.
        if (!script.empty())
            for (const char* key :
                 {"TutorialConstructor.Step=25", "TutorialConstructorBasics.Step=3", "TutorialConstructorTasks.Step=7",
                  "Tasks.CurrentMission=10", "FirstPointInstantiated.Stone=1", "FirstPointInstantiated.Bonfire=1",
                  "FirstPointInstantiated.Equip=1", "FirstPointInstantiated.Usage=1"}) {
                // Splits at the first equals sign: "Tasks.CurrentMission=10" becomes the key
                // "Tasks.CurrentMission" and the value "10", passed as an int.
                std::string k(key);
                args.insert(args.end(), {"--set-pref", "int", k.substr(0, k.find('=')), k.substr(k.find('=') + 1)});
            }
        // Testing i + 2 against the size keeps all three reads in range, and an empty list adds
        // nothing. An incomplete entry at the end is dropped silently: with seven strings, only
        // the first six are used.
        for (size_t i = 0; i + 2 < prefs.size(); i += 3)
            args.insert(args.end(), {"--set-pref", prefs[i], prefs[i + 1], prefs[i + 2]});
        return args;
    }
    static std::string Session(const std::string& name) {
        return std::string(VELTRANA_TESTS_DIR) + "/camp/sessions/" + name;
    }
};

TEST_F(CampSession, CraftKilledWithTheGameFinishesAtTheNextStart) {
    auto args = Arguments("Home", Session("craft_then_killed.vscript"),
                          {"int", "PersonResources.Branches", "30", "int", "PersonResources.PieceOfMetal", "2", "int",
                           "PersonResources.Rope", "1"});
    pid_t child = Start(args);
    ASSERT_GT(child, 0);
    const fs::path ready = dir / "crafting.png";
    // Any result other than Ended gets past this check, so the next one confirms that the marker
    // file is really there before the kill.
    ASSERT_NE(WaitForMarker(child, ready), Wait::Ended) << "the session ended before the kill";
    ASSERT_TRUE(fs::exists(ready));
    ASSERT_TRUE(Kill(child));

    // With no scene, script or prefs, Arguments adds no --set-pref at all, so the dump shows what
    // the killed process left behind and not values set again here.
    auto dump = Arguments("", "", {});
    dump.push_back("--dump-prefs");
    std::string prefs = Run(dump).out;
    EXPECT_NE(prefs.find("{\"key\":\"ItemsInProcessCraftStone0\",\"type\":\"string\",\"value\":\"0;300;300;1\"}"),
              std::string::npos)
        << prefs;
    // The session began with 30 branches, so 27 shows that the 3 spent on the craft were saved
    // before the kill.
    EXPECT_NE(prefs.find("{\"key\":\"PersonResources.Branches\",\"type\":\"int\",\"value\":27}"), std::string::npos)
        << prefs;

    // The game comes back an hour later: the stamp says so.
    auto back =
        Arguments("Home", Session("back_after_kill.vscript"), {"string", "CraftDataTimeStone", "2020;1;1;0;0;0"});
    // The resources are not passed again. Setting Branches back to 30 here would hide the saved
    // payment.
    RunResult r = Run(back);
    EXPECT_EQ(r.code, 0) << r.out;
}

TEST_F(CampSession, LevelAfterTheCampCarriesTheLancesAndBringsTheLootHome) {
    std::string camp = std::string(VELTRANA_TESTS_DIR) + "/scripts/camp_build_craft_upgrade_equip.vscript";
    auto args = Arguments("Home", camp,
                          {"int",
                           "PersonResources.Branches",
                           "30",
                           "int",
                           "PersonResources.Wood",
                           "30",
                           "int",
                           "PersonResources.Rope",
                           "8",
                           "int",
                           "PersonResources.PieceOfMetal",
                           "6",
                           "int",
                           "PersonResources.Lance",
                           "2",
                           "int",
                           "PersonResources.Crystals",
                           "200",
                           "int",
                           "BuildedBuild1",
                           "1",
                           "int",
                           "OpenedCampButtonStorage",
                           "1"});
    RunResult first = Run(args);
    // A fatal check, because the level run depends on what this session saved.
    ASSERT_EQ(first.code, 0) << first.out;
    // The empty list keeps the camp's saved resources as they are; the tutorial and mission keys
    // are still set again, since a script is given.
    RunResult level = Run(Arguments("Bush", Session("level_after_camp.vscript"), {}));
    EXPECT_EQ(level.code, 0) << level.out;
}

}  // namespace

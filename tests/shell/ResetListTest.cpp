// The reset list against the source tree: a static state with a reset that registration forgot
// would survive FreshProcess and leak from one case of a test into the next.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <regex>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "FreshProcess.h"
#include "app/GameRegistry.h"
#include "platform/ProcessState.h"
#include "tutorials/TutorialBoosts.h"
#include "tutorials/TutorialConstructor.h"
#include "tutorials/TutorialConstructorBasics.h"
#include "tutorials/TutorialConstructorBleeding.h"
#include "tutorials/TutorialConstructorCraftBonfire.h"
#include "tutorials/TutorialConstructorCraftStone.h"
#include "tutorials/TutorialConstructorPoison.h"
#include "tutorials/TutorialConstructorRequirment.h"
#include "tutorials/TutorialConstructorSea.h"
#include "tutorials/TutorialConstructorTasks.h"
#include "tutorials/TutorialEquip.h"
#include "tutorials/TutorialMap.h"
#include "tutorials/TutorialResourceUsage.h"

namespace {

using platform::ProcessState;

std::string Unqualified(const std::string& name) {
    auto at = name.rfind("::");
    return at == std::string::npos ? name : name.substr(at + 2);
}

// Every class or struct of a header under src/ that declares a static Reset(), by its own name. The
// scan follows braces, so a Reset() after a nested struct belongs to the class around it.
std::set<std::string> ClassesWithAStaticReset() {
    namespace fs = std::filesystem;
    const std::regex opens(R"(^\s*(?:template\s*<[^>]*>\s*)?(?:class|struct)\s+(\w+)[^;]*$)");
    const std::regex reset(R"(\bstatic\s+void\s+Reset\s*\(\s*\))");
    std::set<std::string> found;
    for (const auto& file : fs::recursive_directory_iterator(fs::path(VELTRANA_TESTS_DIR) / ".." / "src")) {
        if (file.path().extension() != ".h") continue;
        std::ifstream in(file.path());
        std::string line, pending;
        std::vector<std::pair<std::string, int>> classes;  // name, depth of its body
        int depth = 0;
        std::smatch m;
        while (std::getline(in, line)) {
            line = line.substr(0, line.find("//"));
            if (std::regex_search(line, m, opens)) pending = m[1];
            if (std::regex_search(line, reset)) {
                EXPECT_FALSE(classes.empty()) << file.path() << ": a Reset() outside any class";
                if (!classes.empty()) found.insert(classes.back().first);
            }
            for (char c : line) {
                if (c == '{') {
                    ++depth;
                    if (!pending.empty()) classes.emplace_back(std::move(pending), depth);
                    pending.clear();
                } else if (c == '}') {
                    if (!classes.empty() && classes.back().second == depth) classes.pop_back();
                    --depth;
                }
            }
        }
    }
    return found;
}

TEST(ResetList, EveryClassWithAStaticResetIsListedByTheRegistrationOfItsArea) {
    RegisterGameState();
    std::set<std::string> listed;
    for (const auto& name : ProcessState::Names()) listed.insert(Unqualified(name));

    std::set<std::string> classes = ClassesWithAStaticReset();
    ASSERT_GT(classes.size(), 40u) << "the scan found the source tree";
    for (const auto& c : classes)
        EXPECT_TRUE(listed.count(c)) << c << " has a static Reset() but is not in the reset list";
}

TEST(ResetList, RegisteringTwiceKeepsOneEntryPerStateInTheAreasOrder) {
    RegisterGameComponents();
    auto first = ProcessState::Names();
    RegisterGameComponents();
    RegisterGameState();
    EXPECT_EQ(ProcessState::Names(), first);
    std::set<std::string> unique(first.begin(), first.end());
    EXPECT_EQ(unique.size(), first.size());

    // Lower areas reset first: the engine, then the survivor before the missions and the tutorials.
    auto at = [&](const char* name) { return std::find(first.begin(), first.end(), name) - first.begin(); };
    EXPECT_LT(at("Clock"), at("PersonState"));
    EXPECT_LT(at("PersonState"), at("BoostsKeeper"));
    EXPECT_LT(at("BoostsKeeper"), at("Tasks"));
    EXPECT_LT(at("Tasks"), at("TutorialConstructor"));
}

// The tutorial classes share one entry of the list, which resets each class in turn: a class left
// out of it keeps its step from one test into the next, whatever the scan above says.
struct TutorialClass {
    std::string name;
    std::function<void()> move;
    std::function<bool()> atStart;
};
template <class T>
TutorialClass Of() {
    return {std::string(T::ClassName),
            [] {
                T::Step = 5;
                T::Screen = "Map";
            },
            [] { return T::Step == T::FirstStep && T::Screen == T::FirstScreen; }};
}

// Every class of src/tutorials that keeps its step in a TutorialOf (directly or through the
// crafting tutorials' base), by its own name.
std::set<std::string> TutorialClassesInTheTree() {
    namespace fs = std::filesystem;
    const std::regex derives(R"(\bclass\s+(\w+)\s*:\s*public\s+Tutorial(?:Of|Craft)\s*<\s*(\w+)\s*>)");
    std::set<std::string> found;
    for (const auto& file : fs::directory_iterator(fs::path(VELTRANA_TESTS_DIR) / ".." / "src" / "tutorials")) {
        if (file.path().extension() != ".h") continue;
        std::ifstream in(file.path());
        std::string line;
        std::smatch m;
        while (std::getline(in, line))
            if (std::regex_search(line, m, derives) && m[1] == m[2]) found.insert(m[1]);
    }
    return found;
}

TEST(ResetList, AFreshProcessPutsEveryTutorialClassBackAtItsFirstStepAndScreen) {
    const std::vector<TutorialClass> classes = {
        Of<TutorialConstructor>(),
        Of<TutorialConstructorBleeding>(),
        Of<TutorialConstructorPoison>(),
        Of<TutorialConstructorBasics>(),
        Of<TutorialConstructorCraftStone>(),
        Of<TutorialConstructorCraftBonfire>(),
        Of<TutorialConstructorTasks>(),
        Of<TutorialConstructorRequirment>(),
        Of<TutorialConstructorSea>(),
        Of<TutorialBoosts>(),
        Of<TutorialEquip>(),
        Of<TutorialMap>(),
        Of<TutorialResourceUsage>(),
    };
    std::set<std::string> named;
    for (const auto& c : classes) named.insert(c.name);
    EXPECT_EQ(named, TutorialClassesInTheTree()) << "this table names every tutorial class of the tree";

    for (const auto& c : classes) c.move();
    FreshProcess();
    for (const auto& c : classes) EXPECT_TRUE(c.atStart()) << c.name << " kept its step or screen";
}

}  // namespace

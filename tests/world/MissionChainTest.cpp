// The shipped story played through the reports the level, the camp and the map really send: every
// mission must be completable by them, and the last mission of episode 1 must be reached on both
// branches. A mission whose goal nothing in the game can report would stop the story for good.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "app/GameRegistry.h"
#include "localization/Localizator.h"
#include "platform/ComponentRegistry.h"
#include "platform/Engine.h"
#include "platform/Json.h"
#include "platform/PlayerPrefs.h"
#include "platform/SceneLoader.h"
#include "platform/SceneManager.h"
#include "survivor/PersonResources.h"
#include "survivor/ResourceAdapter.h"
#include "world/Attention.h"
#include "world/MapData.h"
#include "world/MissionListData.h"
#include "world/Tasks.h"
#include "world/TasksWindowControl.h"
#include "world/WorldTestSupport.h"

using Kind = PersonResources::AvailibleResources;
using T = Tasks::MissionsType;
using B = BuildingsState::BuildingsTimeParameters;
using L = Tasks::LocationType;

namespace {

// What the camp reports, by the mission name it passes and the building it passes.
struct BuildReport {
    // Compared with the mission's Name key, not with its translated text.
    const char* mission;
    B building;
};
// Play accepts a build goal only when the mission and the building match the same row. A new build
// mission needs a row here, and the camp must really send that report.
constexpr BuildReport BuildReports[] = {
    {"Tasks.Name.3", B::Bonfire}, {"Tasks.Name.1", B::Canopy}, {"Tasks.Name.11", B::Abatis}};
// Upgrade reports carry no mission name, so the building alone decides.
constexpr B UpgradeReports[] = {B::Bonfire, B::Canopy, B::Abatis};
constexpr Kind CraftReports[] = {Kind::Axe,    Kind::FruitDrink, Kind::Lance,   Kind::Torch,
                                 Kind::Snares, Kind::Harpoon,    Kind::RawFish, Kind::RawMeat};
// Shorter than the list above: axe, fruit drink, lance and torch are reported when finished but
// not when started, so a mission asking for their start would fail.
constexpr Kind CraftStartReports[] = {Kind::Snares, Kind::Harpoon, Kind::RawFish, Kind::RawMeat};
// What a won level reports: episode (0 for any), mission, location of the level.
struct PlayReport {
    int episode;
    const char* mission;
    L location;
};
// The location is the one the mission itself asks for in LocationPlay, so a row with the right
// name but another location does not count.
constexpr PlayReport PlayReports[] = {{0, "Tasks.Name.5", L::Airplane},
                                      {0, "Tasks.Name.17", L::Mountain},
                                      {2, "Tasks.Name.2.1", L::Airplane},
                                      {2, "Tasks.Name.2.10", L::Bog}};
// The find missions of the map and the location each opens.
struct FindReport {
    const char* mission;
    L location;
};
// Both columns must agree with the mission. Tasks.Name.12 is listed with NotExist, so it passes
// only if its own LocationFind says the same.
constexpr FindReport FindReports[] = {{"Tasks.Name.4", L::Airplane},  {"Tasks.Name.6", L::Forest},
                                      {"Tasks.Name.12", L::NotExist}, {"Tasks.Name.16", L::Mountain},
                                      {"Tasks.Name.2.2", L::Bay},     {"Tasks.Name.2.5", L::Glade},
                                      {"Tasks.Name.2.9", L::Bog}};
// A mission that needs more searches than this is left unfinished and fails the check after Play.
constexpr int MostSearches = 10;

// Every inventory kind a level's pieces carry home.
std::set<Kind> LootKinds() {
    // Follows each level to its pieces and each piece to its template, and collects the resource
    // of every Blocks component that has a _type. A set is enough, as only the kind matters and
    // not the amount.
    std::set<Kind> kinds;
    std::string assets = VELTRANA_ASSETS_DIR;
    for (const auto& level : std::filesystem::directory_iterator(assets + "/levels")) {
        auto doc = platform::LoadJsonFile(level.path().string());
        // Unreadable levels and templates are passed over. Their loot is then missing from the
        // set, and a mission that depends on it is reported as wanting something found nowhere.
        if (!doc) continue;
        for (const auto& piece : (*doc)["pieces"]) {
            auto t = platform::LoadJsonFile(assets + "/templates/" + piece.get<std::string>() + ".json");
            if (!t) continue;
            for (const auto& c : (*t)["components"])
                if (c.value("type", "") == "Blocks" && c.contains("_type"))
                    kinds.insert(ResourceAdapter::FieldTypeToPersonResource(c["_type"].get<int>()));
        }
    }
    return kinds;
}

// The parameter is the value handed to ChooseTask where the story forks, so the whole chain runs
// once for each branch.
class MissionChainTest : public ::testing::TestWithParam<int> {
protected:
    void SetUp() override {
        worldtest::RegisterComponentsOnce();
        FreshProcess();
        engine = std::make_unique<platform::Engine>(platform::EngineOptions{});
        platform::PlayerPrefs::DeleteAll();
    }
    void TearDown() override {
        // The engine goes first, so its objects are gone before the static state is reset.
        engine.reset();
        FreshProcess();
    }
    // Meets every goal of the current mission the way the game reports it; false with a message
    // when a goal cannot be reported.
    ::testing::AssertionResult Play(const Tasks::MissionStruct& m) {
        auto* list = Tasks::CurrentMissionsList.get();
        // The reports do not all name a mission alike: some handlers get this translated text,
        // while the start of a craft gets the raw Name key.
        const std::string text = Localizator::GetTextValue(m.Name);
        // The switch is the whole body of the loop, so a break ends one goal and goes on to the
        // next, while a return gives up on the mission.
        for (T goal : m.Type) switch (goal) {
                case T::GetResource:
                case T::AccumulateResource:
                    for (const auto& e : m.Resources) {
                        // A resource must be obtainable by now, either as level loot or as the
                        // reward of an earlier mission.
                        if (!loot.count(e.ResourceType) && !rewarded.count(e.ResourceType))
                            return ::testing::AssertionFailure()
                                   << m.Name << " wants " << PersonResources::Name(e.ResourceType) << ", found nowhere";
                        // No Tasks handler is called for resources; the test registers the Tasks
                        // listener with PersonResources before the first mission is played.
                        PersonResources::AddResource(e.ResourceType, e.MaxOfResources);
                    }
                    break;
                case T::CraftItem:
                case T::StartCraftItem: {
                    bool start = goal == T::StartCraftItem;
                    for (const auto& e : start ? m.StartItems : m.Items) {
                        std::vector<Kind> reports =
                            start ? std::vector<Kind>(std::begin(CraftStartReports), std::end(CraftStartReports))
                                  : std::vector<Kind>(std::begin(CraftReports), std::end(CraftReports));
                        if (std::find(reports.begin(), reports.end(), e.ItemType) == reports.end())
                            return ::testing::AssertionFailure()
                                   << m.Name << ": no craft of " << PersonResources::Name(e.ItemType) << " is reported";
                        // Items are reported one at a time, so a goal of three becomes three
                        // reports of 1.
                        for (int i = 0; i < e.MaxOfItems; ++i)
                            start ? Tasks::HandleStartCraftItem(list, 1, e.ItemType, m.Name)
                                  : Tasks::HandleCraftItem(list, 1, e.ItemType, text);
                    }
                    break;
                }
                case T::Build:
                case T::StartBuild: {
                    B wanted = goal == T::Build ? m.BuildType : m.StartBuildType;
                    // The name and the building must both match: a Canopy goal in a mission other
                    // than Tasks.Name.1 is refused even though the camp reports canopies.
                    auto r = std::find_if(std::begin(BuildReports), std::end(BuildReports), [&](const BuildReport& b) {
                        return b.mission == m.Name && b.building == wanted;
                    });
                    if (r == std::end(BuildReports))
                        return ::testing::AssertionFailure() << m.Name << ": no build of that building names it";
                    goal == T::Build ? Tasks::HandleBuild(list, wanted, text)
                                     : Tasks::HandleStartBuild(list, wanted, text);
                    break;
                }
                case T::Modify:
                case T::StartModify: {
                    B wanted = goal == T::Modify ? m.ModifyType : m.StartModifyType;
                    if (std::find(std::begin(UpgradeReports), std::end(UpgradeReports), wanted) ==
                        std::end(UpgradeReports))
                        return ::testing::AssertionFailure() << m.Name << ": that upgrade is never reported";
                    goal == T::Modify ? Tasks::HandleModify(list, wanted) : Tasks::HandleStartModify(list, wanted);
                    break;
                }
                case T::FindLocation: {
                    auto r = std::find_if(std::begin(FindReports), std::end(FindReports), [&](const FindReport& f) {
                        return f.mission == m.Name && f.location == m.LocationFind;
                    });
                    if (r == std::end(FindReports))
                        return ::testing::AssertionFailure() << m.Name << ": the map opens nothing for it";
                    // The call takes no mission and gives no result here; whether the place was
                    // found shows only in the mission's condition afterwards.
                    for (int i = 0; i < MostSearches; ++i) MapData::CheckAndAddFindLocation();
                    break;
                }
                case T::PlayOnLevel: {
                    auto r = std::find_if(std::begin(PlayReports), std::end(PlayReports), [&](const PlayReport& p) {
                        // Episode 0 in a row fits any episode, so Tasks.Name.5 counts everywhere,
                        // while Tasks.Name.2.1 counts only while episode 2 is running.
                        return p.mission == m.Name && p.location == m.LocationPlay &&
                               (p.episode == 0 || p.episode == Tasks::CurrentEpisode);
                    });
                    if (r == std::end(PlayReports))
                        return ::testing::AssertionFailure() << m.Name << ": no level win reports it";
                    Tasks::HandlePlayOnLocation(list, text);
                    break;
                }
            }
        // Success means that every goal had a report to send, not that the goals are met; the
        // caller asks HandlerCondition for that.
        return ::testing::AssertionSuccess();
    }
    std::unique_ptr<platform::Engine> engine;
    // Filled when the fixture is constructed, before SetUp, so it reads the files without an
    // engine.
    std::set<Kind> loot = LootKinds();
    // Grows as missions are finished, which makes the order of the story matter: a reward can
    // serve later missions but not its own.
    std::set<Kind> rewarded;
};

// Plays mission after mission: check its texts and scene, send its reports, confirm its condition,
// collect the reward. The reward button moves the story on, and the loop ends on reaching the
// final episode, whose own missions are not played.
TEST_P(MissionChainTest, TheStoryCanBePlayedToItsEndThroughTheGamesOwnReports) {
    const int branch = GetParam();
    auto* object = platform::SceneLoader::Instantiate("World/Tasks");
    ASSERT_TRUE(object);
    Tasks* model = object->GetComponent<Tasks>();
    // Has to be in place before the first resource is added, or gains would go by without reaching
    // the missions.
    PersonResources::ChangeListener(&Tasks::Listener());
    std::vector<std::string> played;
    // The guard turns a story that no longer moves on into a failed episode check below instead of
    // an endless loop.
    for (int guard = 0; Tasks::CurrentEpisode < Tasks::FinalEpisode && guard < 100; ++guard) {
        // The choice comes before Current is read, so that m is the mission of the chosen branch.
        if (Tasks::CurrentEpisode == 1 && Tasks::CurrentMission == 14) model->ChooseTask(branch);
        Tasks::MissionStruct* m = Tasks::Current();
        ASSERT_TRUE(m) << "episode " << Tasks::CurrentEpisode << " index " << Tasks::CurrentMission;
        EXPECT_FALSE(Localizator::GetTextValue(m->Name).empty()) << m->Name;
        EXPECT_FALSE(Localizator::GetTextValue(m->Description).empty()) << m->Name;
        // A mission may name no scene, but one that it does name must exist.
        EXPECT_TRUE(m->Scene.empty() || platform::SceneManager::Exists(m->Scene)) << m->Name << " " << m->Scene;
        ASSERT_TRUE(Play(*m));
        ASSERT_TRUE(Tasks::HandlerCondition(Tasks::CurrentMissionsList.get())) << m->Name;
        m->MissionComplete = true;
        // The name and the rewards are taken from m before ButtonReward, because m points into the
        // current list and the button may move on to another.
        played.push_back(m->Name);
        for (const auto& r : m->RewardResources) rewarded.insert(r.ResourceType);
        model->ButtonReward();
    }
    // Also catches a run that the guard cut short.
    EXPECT_EQ(Tasks::CurrentEpisode, Tasks::FinalEpisode);
    EXPECT_NE(std::find(played.begin(), played.end(), "Tasks.Name.17"), played.end());
    EXPECT_EQ(played.back(), "Tasks.Name.2.10");
    // Finishing is not enough: the mission of the chosen branch must have been played and that of
    // the other must not, or both runs could be following the same path.
    const char* taken = branch == 14 ? "Tasks.Name.16.1.1" : "Tasks.Name.16";
    const char* skipped = branch == 14 ? "Tasks.Name.16" : "Tasks.Name.16.1.1";
    EXPECT_NE(std::find(played.begin(), played.end(), taken), played.end());
    EXPECT_EQ(std::find(played.begin(), played.end(), skipped), played.end());
}

INSTANTIATE_TEST_SUITE_P(BothBranches, MissionChainTest, ::testing::Values(14, 16));

// A list with a mistake must be refused with a message that gives the file, the path to the field
// and the reason. Positions count from 0, so a name repeated by the second mission is reported at
// missions[1].
TEST(MissionListData, BrokenListsAreRefusedWithTheirPlace) {
    struct Case {
        const char* doc;
        const char* error;
    };
    // Each text breaks one rule. Wood shows the difference between the kinds: under Items it is
    // refused as a kind, while under Resources it is accepted and the total of 0 is what fails.
    const Case cases[] = {
        {R"({})", "list.json: missions: expected a list of missions"},
        {R"({"missions": [{"Type": []}]})", "list.json: missions[0].Name: a mission needs a name"},
        {R"({"missions": [{"Name": "a", "Type": ["Fly"]}]})",
         "list.json: missions[0].Type[0].goal: unknown name \"Fly\""},
        {R"({"missions": [{"Name": "a", "Type": ["GetResource"]}]})",
         "list.json: missions[0].Resources: a resource goal needs its entries"},
        {R"({"missions": [{"Name": "a", "Type": ["CraftItem"], "Items": [{"kind": "Wood", "total": 1}]}]})",
         "list.json: missions[0].Items[0].kind: not an item kind"},
        {R"({"missions": [{"Name": "a", "Type": [], "Resources": [{"kind": "Wood", "total": 0}]}]})",
         "list.json: missions[0].Resources[0].total: expected a whole number above 0"},
        {R"({"missions": [{"Name": "a", "Type": [], "BuildType": "Castle"}]})",
         "list.json: missions[0].BuildType: unknown name \"Castle\""},
        {R"({"missions": [{"Name": "a", "Type": []}, {"Name": "a", "Type": []}]})",
         "list.json: missions[1].Name: \"a\" is already the name of another mission"},
    };
    for (const Case& c : cases) {
        std::string error;
        auto doc = platform::ParseJson(c.doc);
        // The texts are all valid JSON, so a refusal below comes from the rules for missions and
        // not from the JSON parser.
        ASSERT_TRUE(doc) << c.doc;
        EXPECT_FALSE(MissionListData::Parse(*doc, "list.json", error)) << c.doc;
        // The whole message is compared, so a change of wording has to be made in the table as
        // well.
        EXPECT_EQ(error, c.error);
    }
}

}  // namespace

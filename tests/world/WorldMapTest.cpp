// The map, its entry panel and task window, and the beach, on the game's own scenes.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "app/GameRegistry.h"
#include "level/BoostsKeeper.h"
#include "localization/Localizator.h"
#include "platform/Clock.h"
#include "platform/ComponentRegistry.h"
#include "platform/Device.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/Json.h"
#include "platform/PlayerPrefs.h"
#include "platform/SceneManager.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "survivor/PersonResources.h"
#include "survivor/PersonState.h"
#include "world/Attention.h"
#include "world/EnterLocation.h"
#include "world/EventLocationSheduler.h"
#include "world/EventScript.h"
#include "world/MapData.h"
#include "world/Tasks.h"
#include "world/TasksWindowControl.h"
#include "world/TouchCase.h"
#include "world/UIBar.h"
#include "world/UITasks.h"
#include "world/WorldTestSupport.h"

using platform::GameObject;
using platform::PlayerPrefs;
using Kind = PersonResources::AvailibleResources;

namespace {

// Works on the real scenes with energy and health filled, so a test that cares about neither is
// not refused entry for lack of them.
class WorldMapTest : public worldtest::WorldTest {
protected:
    // The base set-up has to come first, as the full values are written over the state it
    // prepares. The looping tests call this again to start a case afresh.
    void SetUp() override {
        WorldTest::SetUp();
        PersonState::SetEnergy(PersonState::MaxEnergy);
        PersonState::SetHealth(PersonState::MaxHealth);
    }
    // The beach timer test pins the clock to a fixed moment, which would otherwise carry over into
    // later tests.
    void TearDown() override {
        WorldTest::TearDown();
        platform::Clock::Reset();
    }
    // Loads at once and then runs one frame, so the scene has been updated once before a test
    // looks at it.
    void Open(const char* scene) {
        engine->LoadSceneNow(scene);
        engine->Frame();
    }
    // Looks the panel up on each call, so a reference does not go stale when a scene is loaded
    // again. The Map scene has to be open, as the result is dereferenced without a check.
    EnterLocation& Panel() { return *engine->ObjectAtPath("Windows/EnterPanel")->GetComponent<EnterLocation>(); }
    // Counts only the active children of a board, so pictures that are switched off do not add to
    // the number.
    int Placed(const char* board) {
        int n = 0;
        for (GameObject* c :
             engine->ObjectAtPath(std::string("Windows/EnterPanel/Panel/") + board + "/Board")->Children())
            if (c->activeSelf()) ++n;
        return n;
    }
    // Reads the object's own flag and ignores its parents, so it can be true inside a hidden
    // window. The path must exist in the open scene.
    bool Shown(const std::string& path) { return engine->ObjectAtPath(path)->activeSelf(); }
};

TEST_F(WorldMapTest, TheEntryPanelShowsEachLocationsRowAndItsEmptyTextsFollowIt) {
    struct Case {
        const char* scene;
        int cost;
        bool axe, harpoon, snares;
        int dangers, reqs, resources;
    };
    // Each row gives the price, the three tool flags and the number of pictures on each board.
    // Forest costs 10, wants an axe and shows 1 danger, 1 requirement and 3 resources, so none of
    // its Empty texts appear, while Event has nothing on any board and shows all three.
    const Case cases[] = {
        {"Forest", 10, true, false, false, 1, 1, 3},    {"Airplane", 10, false, false, false, 1, 0, 3},
        {"Event", 0, false, false, false, 0, 0, 0},     {"Bay", 10, false, true, false, 1, 1, 3},
        {"Mountain", 12, false, false, false, 2, 0, 3}, {"Bog", 12, true, false, false, 2, 1, 3},
        {"Glade", 10, false, false, true, 2, 1, 3},     {"Bush", 7, false, false, false, 0, 0, 2},
    };
    Open("Map");
    for (const Case& c : cases) {
        // The same panel is reused for all rows without reloading the map, so pictures left from
        // the previous location would be counted. Airplane comes right after Forest and must drop
        // from one requirement to none.
        Panel().Appear(c.scene);
        engine->Frame();
        EXPECT_EQ(EnterLocation::Cost, c.cost) << c.scene;
        EXPECT_EQ(Panel().AxeEquiped, c.axe) << c.scene;
        EXPECT_EQ(Panel().HarpoonEquiped, c.harpoon) << c.scene;
        EXPECT_EQ(Panel().SnaresEquiped, c.snares) << c.scene;
        EXPECT_EQ(Placed("Dangers"), c.dangers) << c.scene;
        EXPECT_EQ(Placed("Reqs"), c.reqs) << c.scene;
        EXPECT_EQ(Placed("Resources"), c.resources) << c.scene;
        EXPECT_EQ(Shown("Windows/EnterPanel/Panel/Dangers/Empty"), c.dangers == 0) << c.scene;
        EXPECT_EQ(Shown("Windows/EnterPanel/Panel/Reqs/Empty"), c.reqs == 0) << c.scene;
        EXPECT_EQ(Shown("Windows/EnterPanel/Panel/Resources/Empty"), c.resources == 0) << c.scene;
    }
    // A scene the panel has no row for keeps neither the last price nor the last tool.
    Panel().Appear("Home");
    // The last row shown was Bush at 7, so a 0 here cannot be a leftover.
    EXPECT_EQ(EnterLocation::Cost, 0);
    EXPECT_FALSE(Panel().AxeEquiped);
}

TEST_F(WorldMapTest, TheStartNeedsTheStaminaLifeAndTheCarriedTool) {
    struct Case {
        const char* scene;
        int energy, health;
        std::vector<Kind> carried, inStorage;
        bool can;
    };
    // The forest and the bog want an axe carried, the bay a harpoon: one in the storage, or
    // another tool carried, does not do.
    const Case cases[] = {{"Forest", 10, 1, {Kind::Axe}, {}, true},
                          {"Forest", 9, 100, {Kind::Axe}, {Kind::Axe}, false},
                          {"Forest", 100, 0, {Kind::Axe}, {Kind::Axe}, false},
                          {"Forest", 100, 100, {}, {Kind::Axe}, false},
                          {"Forest", 100, 100, {Kind::Axe}, {Kind::Axe}, true},
                          {"Forest", 100, 100, {Kind::Harpoon}, {}, false},
                          {"Bay", 100, 100, {Kind::Harpoon}, {}, true},
                          {"Bay", 100, 100, {}, {Kind::Harpoon}, false},
                          {"Bay", 100, 100, {Kind::Axe}, {}, false},
                          {"Bay", 9, 100, {Kind::Harpoon}, {}, false},
                          {"Airplane", 100, 100, {}, {}, true}};
    for (const Case& c : cases) {
        SetUp();
        Open("Map");
        // Set after SetUp, which would fill both values again.
        PersonState::SetEnergy(c.energy);
        PersonState::SetHealth(c.health);
        for (Kind k : c.inStorage) PersonResources::AddResource(k, 1);
        // Tools being carried live in BoostsKeeper and the stored ones in PersonResources. Only
        // the first kind lets the player start, which is why the two lists are filled separately.
        for (Kind k : c.carried) BoostsKeeper::AddBoost({k, 1, false, BoostsKeeper::ToolDefence});
        Panel().Appear(c.scene);
        engine->Frame();
        std::string what = std::string(c.scene) + " energy " + std::to_string(c.energy) + " health " +
                           std::to_string(c.health) + " carrying " + std::to_string(c.carried.size());
        EXPECT_EQ(Panel().CanStart(), c.can) << what;
        // The button is checked along with CanStart because it keeps its own state, which has to
        // follow the rule after a frame.
        auto* start = engine->ObjectAtPath("Windows/EnterPanel/Panel/Start")->GetComponent<platform::Button>();
        EXPECT_EQ(start->interactable(), c.can) << what;
    }
}

TEST_F(WorldMapTest, StartingChargesOnceWhateverTheTapsDuringTheLoad) {
    Open("Map");
    BoostsKeeper::AddBoost({Kind::Axe, 1, false, BoostsKeeper::ToolDefence});
    Panel().Appear("Forest");
    // No frame runs between the three calls, so they all arrive while the load is pending. Only
    // the first may charge: 10 energy and 1 point of the axe's defence, where three charges would
    // take 30 and 3.
    for (int i = 0; i < 3; ++i) Panel().OpenLocation();
    EXPECT_EQ(PersonState::GetEnergy(), PersonState::MaxEnergy - 10);
    EXPECT_EQ((*BoostsKeeper::BoostsStore)[0].Defence, BoostsKeeper::ToolDefence - 1);
    // The mask may be named after its template or carry the suffix given to a copy, so either name
    // is accepted.
    EXPECT_TRUE(engine->ObjectAtPath("LoadMask") || engine->ObjectAtPath("LoadMask(Clone)"));
    // Gives the load time to finish. The energy is then checked again, so that a second charge
    // made during the scene change would show.
    for (int i = 0; i < 5; ++i) engine->Frame();
    EXPECT_EQ(platform::SceneManager::ActiveSceneName(), "Forest");
    EXPECT_EQ(PersonState::GetEnergy(), PersonState::MaxEnergy - 10);
    EXPECT_EQ(EnterLocation::Cost, 10);  // kept for the level's restart
}

TEST_F(WorldMapTest, TheTaskWindowShowsLiveProgressAndReturnsToItsSizeAfterTheReward) {
    Open("Map");
    auto* window = engine->ObjectAtPath("Windows/TaskWindow");
    auto* panel = engine->ObjectAtPath("Windows/TaskWindow/Panel");
    // Taken before the window opens, as it is the size the panel must come back to after the
    // reward.
    platform::Vector2 size = panel->rect().sizeDelta;
    Tasks::CurrentMission = 9;  // "Materials for the camp": three resources
    Tasks::InitEpisode(Tasks::CurrentMissionsList);
    window->SetActive(true);
    engine->Frame();
    float bar = engine->ObjectAtPath("Windows/TaskWindow/Panel/Bars/Bar")->RectSize().y;
    // The panel has room for one bar at its own size, so three resources make it grow by the
    // height of two.
    EXPECT_FLOAT_EQ(panel->rect().sizeDelta.y, size.y + 2 * bar);
    PersonResources::ChangeListener(&Tasks::Listener());
    PersonResources::AddResource(Kind::Resin, 2);
    engine->Frame();
    bool seen = false;
    // Searches by text under any Track, so the test does not depend on which of the three bars
    // shows the resin. Two gained of five wanted must read as 2/5.
    window->Visit(true, [&](GameObject* o) {
        if (auto* t = o->GetComponent<platform::Text>();
            t && o->parent() && o->parent()->name() == "Track" && t->GetText() == "2/5")
            seen = true;
    });
    EXPECT_TRUE(seen);
    Tasks::Current()->MissionComplete = true;
    // Claiming the reward moves to mission 10, closes the window and puts the size back. If the
    // extra height stayed, the next opening would start from a panel that is already too tall.
    window->GetComponent<UITasks>()->ButtonReward();
    EXPECT_EQ(Tasks::CurrentMission, 10);
    EXPECT_FALSE(window->activeSelf());
    EXPECT_EQ(panel->rect().sizeDelta, size);
    window->SetActive(true);  // the next mission has one bar: the panel stays at its own size
    engine->Frame();
    EXPECT_EQ(panel->rect().sizeDelta, size);
}

TEST_F(WorldMapTest, FindMissionsOpenTheirLocationAtTheirSearchCount) {
    struct Case {
        int mission;
        const char* key;
        int needed;
    };
    // The search count depends on the mission: the fifth search opens Airplane on mission 3, the
    // seventh opens Mountain on mission 16.
    const Case cases[] = {{3, "MapData.OpenedLocations.Airplane", 5}, {16, "MapData.OpenedLocations.Mountain", 7}};
    for (const Case& c : cases) {
        SetUp();
        Open("Map");
        Tasks::CurrentMission = c.mission;
        // Starts at 1 and so makes one search fewer than needed, 4 for Airplane. The location must
        // still be closed then, and the single call further down is the one that opens it.
        for (int i = 1; i < c.needed; ++i) MapData::CheckAndAddFindLocation();
        EXPECT_EQ(PlayerPrefs::GetInt(c.key, 0), 0) << c.key;
        EXPECT_FALSE(Tasks::Current()->isLocationFind);
        MapData::CheckAndAddFindLocation();
        EXPECT_EQ(PlayerPrefs::GetInt(c.key, 0), 1) << c.key;
        EXPECT_TRUE(Tasks::Current()->isLocationFind);
    }
    // The eighth bush win opens a generic location while fewer than two are open.
    for (int opened : {0, 2}) {
        // Both runs count 7 up to 8. With none open, one location opens and the counter returns to
        // 0. With two already open nothing is added and the counter stays at 8.
        MapData::OpenedLocations = opened;
        MapData::BushEnter = 7;
        MapData::OpenNextLocation();
        EXPECT_EQ(MapData::OpenedLocations, opened == 0 ? 1 : 2);
        EXPECT_EQ(MapData::BushEnter, opened == 0 ? 0 : 8);
    }
}

TEST_F(WorldMapTest, TheBeachTimerCreditsReachableTimeAwayFromAStampInTheStoresForm) {
    struct Case {
        const char* what;
        float timer;
        bool available;
        double awaySeconds;
        bool reachable;
        std::string stamp;  // "" uses the moment awaySeconds ago
        float expected;
        bool ready;
    };
    // Time away is added to the stored timer, and the event is ready at 43200: 43000 + 200 reaches
    // it exactly. Nothing is added when the network is unreachable, when the event is already
    // ready, when the stamp lies in the future or when it cannot be read. The last stamp is two
    // hours before the pinned clock, so accepting it would show as 7200.
    const Case cases[] = {
        {"three hours", 0, false, 3 * 3600, true, "", 3 * 3600, false},
        {"offline", 0, false, 3 * 3600, false, "", 0, false},
        {"ready stays", 50000, true, 3600, true, "", 50000, true},
        {"clock set back", 100, false, -3600, true, "", 100, false},
        {"to the end", 43000, false, 200, true, "", 43200, true},
        {"broken stamp", 0, false, 0, true, "12/29/2026 10:00:00 AM", 0, false},
    };
    for (const Case& c : cases) {
        SetUp();
        // Pinned so that the seconds between the stamp and now are exact and do not depend on how
        // long the test takes.
        platform::Clock::Set(platform::DateTime::FromFields(2026, 12, 29, 12, 0, 0), 0);
        platform::Device::SetReachability(c.reachable ? platform::NetworkReachability::ReachableViaLocalArea
                                                      : platform::NetworkReachability::NotReachable);
        PlayerPrefs::SetFloat(EventLocationSheduler::TimerKey, c.timer);
        PlayerPrefs::SetInt(EventLocationSheduler::AvailibleKey, c.available ? 1 : 0);
        // A negative time away is subtracted as well, which puts the stamp an hour ahead of now
        // and imitates a clock that was set back.
        std::string stamp =
            c.stamp.empty() ? platform::Clock::Format(platform::Clock::Now().AddSeconds(-c.awaySeconds)) : c.stamp;
        PlayerPrefs::SetString(EventLocationSheduler::OutTimeKey, stamp);
        // The stored timer and flag have to be loaded before the time away is added, or the
        // addition would work on old static values.
        EventLocationSheduler::LoadTimer();
        EventLocationSheduler::DeltaAsume();
        EXPECT_FLOAT_EQ(EventLocationSheduler::_Timer, c.expected) << c.what;
        EXPECT_EQ(EventLocationSheduler::EventAvailible, c.ready) << c.what;
    }
    platform::Device::SetReachability(platform::NetworkReachability::ReachableViaLocalArea);
    // 3725.4 seconds are left, which is 1 hour, 2 minutes and 5 seconds with the fraction dropped.
    EventLocationSheduler::_Timer = EventLocationSheduler::TimeToNextReward - 3725.4f;
    EXPECT_EQ(EventLocationSheduler::RemainingText(), "01:02:05");
    // One second past the end must read as zero and not as a negative time.
    EventLocationSheduler::_Timer = EventLocationSheduler::TimeToNextReward + 1;
    EXPECT_EQ(EventLocationSheduler::RemainingText(), "00:00:00");
}

TEST_F(WorldMapTest, TheChestRollFollowsItsTable) {
    using R = EventScript::AvailibleRewards;
    struct Case {
        int r, pick;
        R reward;
    };
    // The rows stand at the edges of each band: 0 to 44 small supplies, 45 to 59 large ones, 60 to
    // 73 the med kit, 74 to 98 the energy drink, 99 and 100 crystals. Within the supplies the pick
    // chooses food, water or wood as 0, 1 or 2. Above them it has no effect, so 60 with pick 0 and
    // 73 with pick 2 give the same reward.
    const Case cases[] = {{0, 0, R::FoodSmall}, {44, 2, R::WoodSmall}, {45, 1, R::WaterLarge},  {59, 0, R::FoodLarge},
                          {60, 0, R::MedKit},   {73, 2, R::MedKit},    {74, 0, R::EnergyDrink}, {98, 1, R::EnergyDrink},
                          {99, 0, R::Crystals}, {100, 2, R::Crystals}};
    for (const Case& c : cases) EXPECT_EQ(EventScript::ThrowReward(c.r, c.pick), c.reward) << c.r;
    // Large food is paid out as Fruits, and the reward text must name that same resource with the
    // same count.
    EventScript::Grant(R::FoodLarge, 4);
    EXPECT_EQ(PersonResources::GetResource(Kind::Fruits), 4);
    EXPECT_EQ(EventScript::RewardText_(R::FoodLarge, 4), Localizator::GetTextValue("Camp.Storage.Fruits.Name") + " 4");
}

TEST_F(WorldMapTest, AnOpenedChestKeepsItsRewardAcrossARestartAndNoSecondFreeChestComes) {
    PlayerPrefs::SetInt(EventScript::FirstVisitKey, 1);
    Open("Event");
    auto* chest = engine->ObjectAtPath("Canvas/Chests/Chest1")->GetComponent<TouchCase>();
    chest->Tap();
    // The reward is kept in locals because the chest goes away with its scene, and it is compared
    // with what the reopened scene restores.
    int type = chest->type, count = chest->count;
    EXPECT_FALSE(EventLocationSheduler::EventAvailible);
    // The process ends without the collect; a new one starts from the store alone.
    Open("Map");
    // The old engine has to be gone before the process state is reset and a new engine is built.
    // The earlier chest pointer is dead from here on, so the chest is looked up again.
    engine.reset();
    FreshProcess();
    engine = std::make_unique<platform::Engine>(platform::EngineOptions{});
    Open("Event");
    chest = engine->ObjectAtPath("Canvas/Chests/Chest1")->GetComponent<TouchCase>();
    EXPECT_TRUE(chest->Waiting);
    EXPECT_EQ(chest->type, type);
    EXPECT_EQ(chest->count, count);
    // The restored reward has to be collectable, so the button must be back along with the waiting
    // chest.
    EXPECT_TRUE(engine->ObjectAtPath("Canvas/Collect")->activeSelf());
    auto* other = engine->ObjectAtPath("Canvas/Chests/Chest0")->GetComponent<TouchCase>();
    other->Tap();  // taps wait for the collect
    EXPECT_FALSE(other->IsOpenThis);
    engine->ObjectAtPath("Controller")->GetComponent<EventScript>()->CollectButton();
    EXPECT_FALSE(chest->Waiting);
    other->Tap();  // the cycle is not ready again: the offer, not a free chest
    EXPECT_FALSE(other->Waiting);
    EXPECT_TRUE(engine->ObjectAtPath("Windows/More")->activeSelf());
}

}  // namespace

// The bush's entry panel tells the truth about the level: no enemy among its pieces, and the two
// kinds its backpack takes (branches 🌿 and nuts 🥥), not water, which it leaves on the board.
TEST(EnterLocationRows, TheBushPanelShowsNoDangerAndTheKindsItsBackpackTakes) {
    // Rows can be read without an engine or a scene. A name that has no row gives null, so the
    // pointer is checked before use.
    const EnterLocation::Row* bush = EnterLocation::FindRow("Bush");
    ASSERT_TRUE(bush);
    EXPECT_TRUE(bush->dangers.empty());
    // The numbers are positions in the panel's SpritesResources list, so reordering that list
    // changes what they mean.
    EXPECT_EQ(bush->resources, (std::vector<int>{0, 2}));
}

namespace {

// A template's picture as the panel names it: its first sprite without the size suffix.
std::string TemplateSprite(const std::string& templ) {
    // Failures come back as text that names the template, so a failed comparison shows which one
    // could not be read.
    auto doc = platform::LoadJsonFile(std::string(VELTRANA_ASSETS_DIR) + "/templates/" + templ + ".json");
    if (!doc) return "missing " + templ;
    // The first component with a sprite decides, so the order of components in the template
    // matters.
    for (const auto& c : (*doc)["components"])
        if (c.contains("sprite")) {
            std::string sprite = c["sprite"];
            // A name such as wood@64 becomes wood. Without an @ the search finds nothing and the
            // whole name is kept.
            return sprite.substr(0, sprite.find('@'));
        }
    return "no sprite in " + templ;
}

// Turns a row's positions into picture names. A position outside the list gives "?", which matches
// no picture, as the JSON index itself does not check its range: {1, 5} on a list of two gives the
// second name and "?".
std::vector<std::string> Pick(const nlohmann::json& list, const std::vector<int>& at) {
    std::vector<std::string> out;
    for (int i : at)
        out.push_back(i >= 0 && i < static_cast<int>(list.size()) ? list[static_cast<size_t>(i)].get<std::string>()
                                                                  : "?");
    return out;
}

}  // namespace

// Every entry panel names what its level holds: its dangers are the level's enemy pieces, its
// resources the kinds its backpack takes or its goals ask for, read from the level's own file.
TEST(EnterLocationRows, EachPanelNamesTheEnemiesAndLootKindsOfItsLevel) {
    auto panel = platform::LoadJsonFile(std::string(VELTRANA_ASSETS_DIR) + "/templates/World/EnterPanel.json");
    ASSERT_TRUE(panel);
    const nlohmann::json* lists = nullptr;
    // Keeps a pointer into the parsed panel and copies nothing, so panel has to stay alive for as
    // long as lists is used.
    for (const auto& c : (*panel)["components"])
        if (c.value("type", "") == "EnterLocation") lists = &c;
    ASSERT_TRUE(lists);
    // The levels are listed by hand, so a new one is checked only after its name is added here.
    for (const char* level : {"Airplane", "Bay", "Bog", "Bush", "Forest", "Fruit", "Glade", "Mountain", "River"}) {
        auto def = platform::LoadJsonFile(std::string(VELTRANA_ASSETS_DIR) + "/levels/" + level + ".json");
        ASSERT_TRUE(def) << level;
        std::vector<std::string> enemies, kinds;
        // Entries without an enemies field are skipped, and each of the others adds one picture in
        // file order.
        for (const auto& over : (*def)["over"])
            if (over.contains("enemies")) enemies.push_back(TemplateSprite(over["enemies"]));
        for (const auto& clear : (*def)["clear"])
            for (const auto& t : clear["_types"]) kinds.push_back(TemplateSprite(t));
        const EnterLocation::Row* row = EnterLocation::FindRow(level);
        ASSERT_TRUE(row) << level;
        // Vectors compare by order and by count as well as by content. A row must therefore list
        // its pictures in the order of the level file, and repeat one that the file names twice.
        EXPECT_EQ(Pick((*lists)["Sprites"], row->dangers), enemies) << level;
        EXPECT_EQ(Pick((*lists)["SpritesResources"], row->resources), kinds) << level;
    }
}

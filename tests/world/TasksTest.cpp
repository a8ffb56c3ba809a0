/*
 * Drives the static mission state of Tasks through its handlers and checks the flags, counters,
 * rewards and PlayerPrefs keys that result. A test either instantiates the World/Tasks template,
 * which supplies the real episode lists, or installs a one-mission list in CurrentMissionsList and
 * hands its raw pointer to a handler. Stock changes reach the missions through the PersonResources
 * listener, other progress through direct reports, and completion is found by a poll or a direct
 * HandlerCondition call. All of this state outlives a single case, so the tests that loop over
 * cases call SetUp again for each one.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "app/GameRegistry.h"
#include "localization/Localizator.h"
#include "platform/ComponentRegistry.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/PlayerPrefs.h"
#include "platform/SceneLoader.h"
#include "survivor/PersonResources.h"
#include "world/Attention.h"
#include "world/MapData.h"
#include "world/Tasks.h"
#include "world/TasksWindowControl.h"
#include "world/WorldTestSupport.h"

using platform::PlayerPrefs;
using Kind = PersonResources::AvailibleResources;
using T = Tasks::MissionsType;
using B = BuildingsState::BuildingsTimeParameters;

namespace {

class TasksTest : public worldtest::WorldTest {
protected:
    // Takes the mission by value and moves it into a new list, so later changes to the caller's
    // struct do not reach the list. Results have to be read back through CurrentMissionsList or
    // the list pointer.
    static std::shared_ptr<Tasks::MissionList> OneMission(Tasks::MissionStruct m) {
        auto list = std::make_shared<Tasks::MissionList>();
        list->push_back(std::move(m));
        return list;
    }
    // The game's own mission model, with the episode lists the game ships.
    Tasks* Model() {
        // A template that cannot be instantiated gives null here, which lets a test stop at an
        // ASSERT and not crash on the component lookup.
        auto* o = platform::SceneLoader::Instantiate("World/Tasks");
        return o ? o->GetComponent<Tasks>() : nullptr;
    }
    // Counts sixty frames to the second and adds one for the part the cast cuts off: 1.1 gives 66
    // + 1 = 67 frames.
    void Seconds(double s) {
        for (int i = 0; i < static_cast<int>(s * 60) + 1; ++i) engine->Frame();
    }
};

TEST_F(TasksTest, EveryCopyRegistersReloadsTheMapCountersAndOnlyTheFirstStays) {
    Tasks* first = Model();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(PersonResources::ChangeListener(), &Tasks::Listener());
    // Clearing the listener and changing the stored counter make the second copy's own work
    // visible. Without these two steps the checks below could pass on what the first copy left
    // behind.
    PersonResources::ChangeListener(nullptr);
    PlayerPrefs::SetInt("MapData.FindStatus", 3);
    Tasks* second = Model();
    // The Ref has to be taken before the frame: it turns false once the object is gone, while the
    // raw pointer would dangle.
    platform::Ref<platform::GameObject> secondObject(&second->gameObject());
    EXPECT_EQ(PersonResources::ChangeListener(), &Tasks::Listener());
    EXPECT_EQ(MapData::FindStatus, 3);
    engine->Frame();
    EXPECT_FALSE(secondObject);
    EXPECT_TRUE(Tasks::instanceRef == first);
    ASSERT_TRUE(Tasks::Current());
    EXPECT_EQ(Tasks::Current()->Name, "Tasks.Name.1");
    EXPECT_TRUE(Tasks::Current()->MissionInProcess);
}

// Each row builds a mission with one goal type. Its expected result is checked twice, as the
// return value of HandlerCondition and as the attention flag, because meeting the goals must raise
// that flag and failing them must not.
TEST_F(TasksTest, EachGoalKindIsMetExactlyWhenItsConditionHolds) {
    struct Case {
        const char* what;
        T type;
        std::function<void(Tasks::MissionStruct&)> arrange;
        bool met;
    };
    const Case cases[] = {
        {"resource missing", T::GetResource,
         [](auto& m) {
             m.Resources = {{Kind::Wood, 10, 10}};
         },
         false},
        {"resource in stock", T::GetResource,
         [](auto& m) {
             m.Resources = {{Kind::Wood, 10, 10}};
             PersonResources::AddResource(Kind::Wood, 10);
         },
         true},
        {"stock below total", T::AccumulateResource,
         [](auto& m) {
             // A stock of 6 would cover the 4 still outstanding but not the total of 10. The
             // expected false shows that an accumulate goal is measured against its total.
             m.Resources = {{Kind::Wood, 4, 10}};
             PersonResources::AddResource(Kind::Wood, 6);
         },
         false},
        {"stock at total", T::AccumulateResource,
         [](auto& m) {
             // Every listed resource has to be covered. Wood matches its total exactly and rope
             // has 3 where 2 are wanted, so a surplus counts as met.
             m.Resources = {{Kind::Wood, 10, 10}, {Kind::Rope, 2, 2}};
             PersonResources::AddResource(Kind::Wood, 10);
             PersonResources::AddResource(Kind::Rope, 3);
         },
         true},
        {"items left", T::CraftItem,
         [](auto& m) {
             // Craft goals look at their own counter and not at the stock: 1 of 2 outstanding is
             // unmet, and 0 of 2 in the next row is met although no axe is ever added.
             m.Items = {{Kind::Axe, 1, 2}};
         },
         false},
        {"items done", T::CraftItem,
         [](auto& m) {
             m.Items = {{Kind::Axe, 0, 2}};
         },
         true},
        {"start items done", T::StartCraftItem,
         [](auto& m) {
             m.StartItems = {{Kind::Harpoon, 0, 1}};
         },
         true},
        {"not built", T::Build, [](auto&) {}, false},
        {"built", T::Build, [](auto& m) { m.isBuilded = true; }, true},
        {"build started", T::StartBuild, [](auto& m) { m.isStartBuilded = true; }, true},
        {"found", T::FindLocation, [](auto& m) { m.isLocationFind = true; }, true},
        {"played", T::PlayOnLevel, [](auto& m) { m.isLocationPlayed = true; }, true},
        {"modified", T::Modify, [](auto& m) { m.isModify = true; }, true},
        {"modify started", T::StartModify, [](auto& m) { m.isStartModify = true; }, true},
        {"other flag only", T::Modify, [](auto& m) { m.isStartModify = true; }, false},
    };
    for (const Case& c : cases) {
        // Needed for each row, as stock and the attention flag are global. The 10 wood of one row
        // plus the 6 of a later one would make 16 and wrongly meet a total of 10.
        SetUp();
        Tasks::MissionStruct m;
        m.Name = "Tasks.Name.9";
        m.Type = {c.type};
        // Must run before OneMission copies the struct, or the arranged goals and flags would
        // never reach the list under test.
        c.arrange(m);
        Tasks::CurrentMissionsList = OneMission(m);
        EXPECT_EQ(Tasks::HandlerCondition(Tasks::CurrentMissionsList.get()), c.met) << c.what;
        EXPECT_EQ(Attention::WasActivated, c.met) << c.what;
    }
    // A mission without goals is complete at its first test.
    SetUp();
    Tasks::CurrentMissionsList = OneMission(Tasks::MissionStruct{});
    EXPECT_TRUE(Tasks::HandlerCondition(Tasks::CurrentMissionsList.get()));
}

TEST_F(TasksTest, ItemGoalsFallByTheReportedCountAndOnlyForItemKinds) {
    struct Case {
        int total;
        std::vector<int> reports;
        int missing;
    };
    // Reports are subtracted one by one and stop at zero: 2 with reports 1 and 1 ends at 0, and 3
    // with a report of 5 ends at 0, not -2. Zero and negative reports change nothing, so 2 stays 2
    // after 0 and -3.
    const Case cases[] = {{1, {1}, 0}, {2, {1}, 1}, {2, {1, 1}, 0}, {3, {5}, 0}, {2, {0, -3}, 2}};
    for (const Case& c : cases) {
        SetUp();
        Tasks::MissionStruct m;
        m.Name = "Tasks.Name.14";
        // Both lists hold the same kind and amount, so a handler that lowered the other one's
        // counter as well would show: 2 with a single report of 1 must leave 1 in each.
        m.Items = {{Kind::Lance, c.total, c.total}};
        m.StartItems = {{Kind::Lance, c.total, c.total}};
        Tasks::CurrentMissionsList = OneMission(m);
        auto* list = Tasks::CurrentMissionsList.get();
        for (int n : c.reports) {
            Tasks::HandleCraftItem(list, n, Kind::Lance, "");
            Tasks::HandleStartCraftItem(list, n, Kind::Lance, "");
        }
        // The mission holds only Lance entries. If the kind were not compared, nine stones would
        // bring the rows that expect 1 or 2 down to 0.
        Tasks::HandleCraftItem(list, 9, Kind::Stone, "");
        EXPECT_EQ((*list)[0].Items[0].AmountOfItems, c.missing) << c.total;
        EXPECT_EQ((*list)[0].StartItems[0].AmountOfItems, c.missing) << c.total;
        // The default of -1 tells a key that was never written from a stored 0. The key is built
        // from the mission name and the entry's index, and it says AmountOfResources even for
        // items, so renaming it would lose saved progress.
        EXPECT_EQ(PlayerPrefs::GetInt("Tasks.Tasks.Name.14.Items.AmountOfResources.0", -1), c.missing);
    }
}

TEST_F(TasksTest, ResourceGoalsFollowTheStockUntilTheCurrentMissionIsComplete) {
    for (bool complete : {false, true}) {
        SetUp();
        Tasks::MissionStruct m;
        m.Name = "Tasks.Name.8";
        m.MissionComplete = complete;
        // The counter is total minus stock: 5 - 3 = 2 after the gain, then 5 - 2 = 3 once one
        // stone is spent. On a completed mission it stays at 5 through both changes.
        m.Resources = {{Kind::Stone, 5, 5}};
        Tasks::CurrentMissionsList = OneMission(m);
        // No Tasks component is created in this test, so nothing else has attached the listener
        // that carries stock changes to the mission.
        PersonResources::ChangeListener(&Tasks::Listener());
        PersonResources::AddResource(Kind::Stone, 3);
        EXPECT_EQ((*Tasks::CurrentMissionsList)[0].Resources[0].AmountOfResources, complete ? 5 : 2);
        PersonResources::DecResource(Kind::Stone, 1);
        EXPECT_EQ((*Tasks::CurrentMissionsList)[0].Resources[0].AmountOfResources, complete ? 5 : 3);
    }
}

TEST_F(TasksTest, AStockThatAlreadyCoversTheGoalIsMetAtTheNextPoll) {
    ASSERT_TRUE(Model());
    // Nuts stocked while no listener heard them, as when they came before the
    // mission did.
    PersonResources::ChangeListener(nullptr);
    PersonResources::AddResource(Kind::Nuts, 6);
    Tasks::CurrentMission = 1;  // "Find food": six nuts
    Tasks::InitEpisode(Tasks::CurrentMissionsList);
    ASSERT_EQ(Tasks::Current()->Name, "Tasks.Name.2");
    // A single frame is too short for the poll to come round, so the goal is still open although
    // the stock covers it. The 67 frames that follow reach the next poll, which also saves the
    // completion.
    engine->Frame();
    EXPECT_FALSE(Tasks::CurrentComplete());
    Seconds(1.1);
    EXPECT_TRUE(Tasks::CurrentComplete());
    EXPECT_EQ(PlayerPrefs::GetInt("Tasks.Tasks.Name.2.MissionComplete", 0), 1);
}

TEST_F(TasksTest, TheRewardPaysOnceAndTheBranchMissionSkipsTheOtherBranch) {
    Tasks* model = Model();
    ASSERT_TRUE(model);
    // Current() follows the index directly, so a test can jump to a mission by assigning it.
    Tasks::CurrentMission = 14;
    ASSERT_EQ(Tasks::Current()->Name, "Tasks.Name.16.1.1");
    model->ButtonReward();  // not complete: nothing
    EXPECT_EQ(Tasks::CurrentMission, 14);
    Tasks::Current()->MissionComplete = true;
    // Balances are read first so that the checks measure the reward alone, whatever the starting
    // stock is.
    int crystals = PersonResources::GetResource(Kind::Crystals);
    int water = PersonResources::GetResource(Kind::Water);
    model->ButtonReward();
    // From 14 the index jumps to 17, passing over 15 and 16, which belong to the other branch.
    EXPECT_EQ(Tasks::CurrentMission, 17);
    // Its reward is five crystals and five water, paid once.
    EXPECT_EQ(PersonResources::GetResource(Kind::Crystals), crystals + 5);
    EXPECT_EQ(PersonResources::GetResource(Kind::Water), water + 5);
    EXPECT_EQ(PlayerPrefs::GetInt("Tasks.Tasks.Name.16.1.1.RewardAchieved", 0), 1);
    EXPECT_TRUE(Tasks::Current()->MissionInProcess);
    EXPECT_FALSE(Tasks::Current()->MissionComplete);
    crystals = PersonResources::GetResource(Kind::Crystals);
    model->ButtonReward();  // the next mission is open: nothing more is paid
    EXPECT_EQ(PersonResources::GetResource(Kind::Crystals), crystals);
}

TEST_F(TasksTest, TheLastMissionOfAnEpisodeStartsTheNextAndTheLastEpisodeSavesOnlyTheIndex) {
    Tasks* model = Model();
    ASSERT_TRUE(model);
    Tasks::CurrentMission = static_cast<int>(Tasks::CurrentMissionsList->size()) - 1;
    Tasks::Current()->MissionComplete = true;
    model->ButtonReward();
    EXPECT_EQ(Tasks::CurrentEpisode, 2);
    EXPECT_EQ(Tasks::CurrentMission, 0);
    EXPECT_EQ(PlayerPrefs::GetInt("RateWindow.AllowAppear", 0), 1);
    ASSERT_TRUE(Tasks::Current());
    EXPECT_EQ(Tasks::Current()->Name, "Tasks.Name.2.1");
    EXPECT_TRUE(Tasks::Current()->MissionInProcess);
    EXPECT_TRUE(Attention::WasActivated);

    // The list now belongs to the second episode, so the last index has to be worked out again
    // from its size.
    Tasks::CurrentMission = static_cast<int>(Tasks::CurrentMissionsList->size()) - 1;
    Tasks::Current()->MissionComplete = true;
    model->ButtonReward();
    EXPECT_EQ(Tasks::CurrentEpisode, 3);
    EXPECT_FALSE(Tasks::Current());
    // With the store emptied, a key found below can only come from this save. No episode is
    // running any more, so the index is written but no mission data, even though a real list is
    // passed in.
    PlayerPrefs::DeleteAll();
    Tasks::SaveStructData(model->EpisodeList(1).get());
    EXPECT_TRUE(PlayerPrefs::HasKey("Tasks.CurrentEpisode"));
    EXPECT_FALSE(PlayerPrefs::HasKey("Tasks.Tasks.Name.1.MissionComplete"));
}

TEST_F(TasksTest, FlagsAreStoredUnderTheNamesOfTheirBuildingsAndLocations) {
    Tasks::MissionStruct m;
    m.Name = "Tasks.Name.3";
    m.BuildType = B::Bonfire;
    // This value goes into its key as the number 11, while Bonfire and Bog appear by name.
    m.ModifyType = static_cast<B>(11);
    m.LocationPlay = Tasks::LocationType::Bog;
    m.isBuilded = true;
    m.isModify = true;
    m.Resources = {{Kind::Wood, 0, 7}};
    m.Items = {{Kind::Axe, 2, 2}};
    Tasks::CurrentMissionsList = OneMission(m);
    Tasks::SaveStructData(Tasks::CurrentMissionsList.get());
    EXPECT_EQ(PlayerPrefs::GetInt("Tasks.Tasks.Name.3.Bonfire.isBuilded", 0), 1);
    EXPECT_EQ(PlayerPrefs::GetInt("Tasks.Tasks.Name.3.11.isModify", 0), 1);
    // The default of -1 proves that a false flag is written as 0 and not left out.
    EXPECT_EQ(PlayerPrefs::GetInt("Tasks.Tasks.Name.3.Bog.isLocationPlayed", -1), 0);

    // An amount saved as 0 loads as 0, one never saved at its total; only a
    // stored 1 is true.
    PlayerPrefs::SetInt("Tasks.Tasks.Name.3.Bonfire.isBuilded", 2);
    Tasks::MissionStruct fresh = m;
    fresh.isBuilded = false;
    // Starts at 0 and has no saved amount, so loading must raise it to its total of 4. The wood
    // above has a saved 0, which must stay 0 and not go back to its total of 7.
    fresh.Items.push_back({Kind::Lance, 0, 4});
    auto list = OneMission(fresh);
    Tasks::LoadStructData(list.get());
    EXPECT_EQ((*list)[0].Resources[0].AmountOfResources, 0);
    EXPECT_EQ((*list)[0].Items[1].AmountOfItems, 4);
    EXPECT_FALSE((*list)[0].isBuilded);
    EXPECT_TRUE((*list)[0].isModify);
}

TEST_F(TasksTest, NameMatchedReportsMarkEveryMissionWhoseNameReadsTheSame) {
    Tasks::MissionStruct a, b;
    a.Name = "Tasks.Name.5";
    b.Name = "Tasks.Name.6";
    auto held = std::make_shared<Tasks::MissionList>(Tasks::MissionList{a, b});
    Tasks::CurrentMissionsList = held;
    auto* list = held.get();
    // Reports carry the localized text and not the key, so a mission is matched by translating its
    // own name and comparing the two.
    Tasks::HandlePlayOnLocation(list, Localizator::GetTextValue("Tasks.Name.5"));
    Tasks::HandleStartBuild(list, B::Canopy, Localizator::GetTextValue("Tasks.Name.6"));
    Tasks::HandleModify(list, B::Fire);  // both missions hold the default building
    EXPECT_TRUE((*list)[0].isLocationPlayed);
    EXPECT_FALSE((*list)[1].isLocationPlayed);
    EXPECT_TRUE((*list)[1].isStartBuilded);
    EXPECT_TRUE((*list)[0].isModify && (*list)[1].isModify);
    // Without a current list nothing is marked (the test keeps the list alive to look at it).
    auto kept = Tasks::CurrentMissionsList;
    Tasks::CurrentMissionsList.reset();
    Tasks::HandleFindLocation(list, Localizator::GetTextValue("Tasks.Name.5"));
    EXPECT_FALSE((*list)[0].isLocationFind);
}

}  // namespace

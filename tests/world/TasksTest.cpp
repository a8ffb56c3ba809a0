#include <gtest/gtest.h>

#include <memory>

#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/PlayerPrefs.h"
#include "survivor/PersonResources.h"
#include "world/Tasks.h"

using platform::PlayerPrefs;
using Kind = PersonResources::AvailibleResources;

namespace {

class TasksTest : public ::testing::Test {
protected:
    // Also called again inside a test to start one case of a table afresh.
    void SetUp() override {
        engine.reset();
        Tasks::Reset();
        PersonResources::Reset();
        engine = std::make_unique<platform::Engine>(platform::EngineOptions{});
        PlayerPrefs::DeleteAll();
    }
    void TearDown() override {
        engine.reset();
        Tasks::Reset();
        PersonResources::Reset();
    }
    static std::shared_ptr<Tasks::MissionList> OneMission(bool complete) {
        auto list = std::make_shared<Tasks::MissionList>();
        Tasks::MissionStruct m;
        m.Name = "Tasks.Name.3";
        m.MissionComplete = complete;
        m.Resources.push_back({Kind::Stone, 5, 5});
        m.Items.push_back({Kind::Torch, 2, 2});
        list->push_back(m);
        return list;
    }
    std::unique_ptr<platform::Engine> engine;
};

TEST_F(TasksTest, EveryCopyRegistersTheListenerAndOnlyTheFirstStays) {
    auto* first = engine->CreateObject("Tasks")->AddComponent<Tasks>();
    EXPECT_EQ(PersonResources::ChangeListener(), &Tasks::Listener());
    PersonResources::ChangeListener(nullptr);
    auto* second = engine->CreateObject("Tasks")->AddComponent<Tasks>();
    platform::Ref<platform::GameObject> secondObject(&second->gameObject());
    EXPECT_EQ(PersonResources::ChangeListener(), &Tasks::Listener());
    engine->Frame();
    EXPECT_FALSE(secondObject);
    EXPECT_TRUE(Tasks::instanceRef == first);
    EXPECT_TRUE(Tasks::CurrentMissionsList);
}

TEST_F(TasksTest, ResourceGoalsFollowTheStockUntilTheCurrentMissionIsComplete) {
    for (bool complete : {false, true}) {
        SetUp();
        Tasks::CurrentMissionsList = OneMission(complete);
        PersonResources::ChangeListener(&Tasks::Listener());
        PersonResources::AddResource(Kind::Stone, 3);
        EXPECT_EQ((*Tasks::CurrentMissionsList)[0].Resources[0].AmountOfResources, complete ? 5 : 2);
    }
}

TEST_F(TasksTest, CraftReportSetsItemGoalsAndIgnoresOtherKinds) {
    Tasks::CurrentMissionsList = OneMission(false);
    Tasks::HandleCraftItem(Tasks::CurrentMissionsList.get(), 7, Kind::Stone, "");
    EXPECT_EQ((*Tasks::CurrentMissionsList)[0].Items[0].AmountOfItems, 2);
    Tasks::HandleCraftItem(Tasks::CurrentMissionsList.get(), 7, Kind::Torch, "");
    EXPECT_EQ((*Tasks::CurrentMissionsList)[0].Items[0].AmountOfItems, 1);
    EXPECT_EQ(PlayerPrefs::GetInt("Tasks.Tasks.Name.3.Items.AmountOfResources.0", -1), 1);
}

TEST_F(TasksTest, SavedAmountsLoadBackAndNeverSavedOnesLoadAtTheirTotal) {
    auto list = OneMission(false);
    (*list)[0].Resources[0].AmountOfResources = 0;
    Tasks::SaveStructData(list.get());
    auto fresh = OneMission(false);
    (*fresh)[0].Items.push_back({Kind::Lance, 0, 4});
    Tasks::LoadStructData(fresh.get());
    EXPECT_EQ((*fresh)[0].Resources[0].AmountOfResources, 0);
    EXPECT_EQ((*fresh)[0].Items[1].AmountOfItems, 4);
    EXPECT_EQ(PlayerPrefs::GetInt("Tasks.CurrentEpisode", -1), 1);
}

TEST_F(TasksTest, AfterTheLastEpisodeOnlyTheIndexKeysAreSaved) {
    Tasks::CurrentEpisode = Tasks::FinalEpisode;
    Tasks::SaveStructData(OneMission(false).get());
    EXPECT_EQ(PlayerPrefs::GetInt("Tasks.CurrentEpisode", -1), 3);
    EXPECT_FALSE(PlayerPrefs::HasKey("Tasks.Tasks.Name.3.MissionComplete"));
}

}  // namespace

/*
 * Checks how the survivor's stock is changed, announced and stored, and how board piece numbers
 * translate to resource kinds and back. Stock calls reach a test through two channels, the
 * installed listener and the ChangeResource event, and the fixture sends both into one vector of
 * text lines, so an expected vector fixes the order as well as the content. The stock and the
 * mission list are static state, so a test prepares them, usually clears the lines its own
 * preparation caused, and then acts. The adapter tests at the end need no engine and are plain
 * tables and loops.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/Log.h"
#include "platform/PlayerPrefs.h"
#include "survivor/PersonResources.h"
#include "survivor/ResourceAdapter.h"
#include "SurvivorTestSupport.h"
#include "world/Tasks.h"

using platform::PlayerPrefs;
using Kind = PersonResources::AvailibleResources;

namespace {

// Writes every notification into one journal, so the order of the three reports shows.
class Journal : public PersonResources::IPersonResources {
public:
    std::vector<std::string> lines;
    void onAddResource(Kind type, int count) override { Note("add", type, count); }
    void onDecResource(Kind type, int count) override { Note("dec", type, count); }
    // The items suffix appears only if the first mission has at least one item. Tests without such
    // a mission therefore compare short lines such as "add Nuts 2", while the axe mission yields
    // "dec Axe 1 items=3".
    void Note(const char* what, Kind type, int count) {
        std::string line = std::string(what) + " " + std::string(PersonResources::Name(type)) + " " + std::to_string(count);
        // Whether the missions had already heard of the craft when the listener was called.
        if (Tasks::CurrentMissionsList && !Tasks::CurrentMissionsList->empty() &&
            !(*Tasks::CurrentMissionsList)[0].Items.empty())
            line += " items=" + std::to_string((*Tasks::CurrentMissionsList)[0].Items[0].AmountOfItems);
        lines.push_back(line);
    }
};

// Installs the journal as listener and subscribes to the event after the base class has set up.
// Both registrations hold an address inside this fixture, so they are usable only while the test
// object lives.
class PersonResourcesTest : public survivortest::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        PersonResources::ChangeListener(&journal);
        PersonResources::ChangeResource.Add([this] { journal.lines.push_back("event"); });
    }
    // Renames the active scene in place instead of loading another. The name decides whether
    // adding or spending raises the event: "Home" does, while "Map", "Bush" and "Event" do not.
    void InScene(const char* name) { engine->ActiveScene().name = name; }
    // One mission that wants three axes crafted.
    void MissionWantingAxes() {
        Tasks::CurrentMissionsList = std::make_shared<Tasks::MissionList>();
        Tasks::MissionStruct m;
        m.Name = "Tasks.Name.5";
        // Both numbers are 3, so AmountOfItems starts at 3 and a reported craft would show as a
        // lower count.
        m.Items.push_back({Kind::Axe, 3, 3});
        Tasks::CurrentMissionsList->push_back(m);
    }
    Journal journal;
};

// A spend is all or nothing. With 9 in stock a request for 10 changes nothing and stays silent;
// one more crystal makes the stock exactly 10, which is enough and leaves 0.
TEST_F(PersonResourcesTest, ShortStockRefusesTheSpendAndTellsNobody) {
    InScene("Home");
    PersonResources::AddResource(Kind::Crystals, 9);
    journal.lines.clear();
    PersonResources::DecResource(Kind::Crystals, 10);
    EXPECT_EQ(PersonResources::GetResource(Kind::Crystals), 9);
    EXPECT_TRUE(journal.lines.empty());

    PersonResources::AddResource(Kind::Crystals, 1);
    journal.lines.clear();
    PersonResources::DecResource(Kind::Crystals, 10);
    EXPECT_EQ(PersonResources::GetResource(Kind::Crystals), 0);
    // The event comes before the listener call, and the listener is given the amount spent, not
    // the stock left.
    EXPECT_EQ(journal.lines, (std::vector<std::string>{"event", "dec Crystals 10"}));
}

// The stock goes from 2 to 1, but the mission count stays at 3, both at the moment the listener is
// called and afterwards.
TEST_F(PersonResourcesTest, SpentItemIsOnlyAChangeAndNotACraft) {
    InScene("Home");
    MissionWantingAxes();
    PersonResources::AddItem(Kind::Axe, 2);
    journal.lines.clear();
    PersonResources::DecResource(Kind::Axe, 1);
    EXPECT_EQ(journal.lines, (std::vector<std::string>{"event", "dec Axe 1 items=3"}));
    EXPECT_EQ((*Tasks::CurrentMissionsList)[0].Items[0].AmountOfItems, 3);
}

TEST_F(PersonResourcesTest, DecItemDoesNotReportToTheMissions) {
    MissionWantingAxes();
    PersonResources::AddItem(Kind::Axe, 2);
    PersonResources::DecItem(Kind::Axe, 1);
    EXPECT_EQ(PersonResources::GetResource(Kind::Axe), 1);
    EXPECT_EQ((*Tasks::CurrentMissionsList)[0].Items[0].AmountOfItems, 3);
}

// Wood is not an item kind. Adding 5 and taking 5 would end at 5 in any case, so the journal is
// compared too.
TEST_F(PersonResourcesTest, ItemOperationsIgnoreOtherKinds) {
    PersonResources::AddResource(Kind::Wood, 5);
    journal.lines.clear();
    PersonResources::AddItem(Kind::Wood, 5);
    PersonResources::DecItem(Kind::Wood, 5);
    EXPECT_EQ(PersonResources::GetResource(Kind::Wood), 5);
    EXPECT_TRUE(journal.lines.empty());
}

// The listener still hears about each change outside the camp; only the event is missing. The
// stock grows to 2, 4 and 6 over the loop, yet the line reads 2 each time because it carries the
// amount added.
TEST_F(PersonResourcesTest, ChangeEventIsRaisedOnlyInTheCamp) {
    for (const char* scene : {"Map", "Bush", "Event"}) {
        InScene(scene);
        journal.lines.clear();
        PersonResources::AddResource(Kind::Nuts, 2);
        EXPECT_EQ(journal.lines, (std::vector<std::string>{"add Nuts 2"})) << scene;
    }
}

// A null listener is allowed and switches that channel off. The event still fires once for the
// gain of 4 and once for the loss of 1, leaving 3.
TEST_F(PersonResourcesTest, ChangesWithoutAListenerStillHappenAndAnnounce) {
    InScene("Home");
    PersonResources::ChangeListener(nullptr);
    PersonResources::AddResource(Kind::Rope, 4);
    PersonResources::DecResource(Kind::Rope, 1);
    EXPECT_EQ(PersonResources::GetResource(Kind::Rope), 3);
    EXPECT_EQ(journal.lines, (std::vector<std::string>{"event", "event"}));
}

// No save call stands between the changes and the reads, so each operation must write its own key.
// The default of -1 tells a missing key from a stored number.
TEST_F(PersonResourcesTest, EveryStockChangeIsStoredAtOnce) {
    PersonResources::AddResource(Kind::Crystals, 30);
    PersonResources::DecResource(Kind::Crystals, 20);
    PersonResources::AddItem(Kind::Torch, 2);
    PersonResources::DecItem(Kind::Torch, 1);
    EXPECT_EQ(PlayerPrefs::GetInt("PersonResources.Crystals", -1), 10);
    EXPECT_EQ(PlayerPrefs::GetInt("PersonResources.Torch", -1), 1);
}

// Unlike AddResource, a direct set raises the event even in "Bush". The value -1 is ignored
// without a sound, so 12 remains and only one event is seen.
TEST_F(PersonResourcesTest, SetResourceAnnouncesInAnySceneButTellsNoListener) {
    InScene("Bush");
    PersonResources::SetResource(Kind::Clay, 12);
    PersonResources::SetResource(Kind::Clay, -1);
    EXPECT_EQ(PersonResources::GetResource(Kind::Clay), 12);
    EXPECT_EQ(journal.lines, (std::vector<std::string>{"event"}));
}

TEST_F(PersonResourcesTest, ItemsAreExactlyTheToolAndFoodKinds) {
    std::vector<int> items;
    for (int i = 0; i < PersonResources::KindCount; ++i)
        if (PersonResources::IsItem(static_cast<Kind>(i))) items.push_back(i);
    // Two separate runs, 12 to 17 and 34 to 37. The numbers are enum positions, so inserting a
    // kind ahead of them shifts this list.
    EXPECT_EQ(items, (std::vector<int>{12, 13, 14, 15, 16, 17, 34, 35, 36, 37}));
}

TEST_F(PersonResourcesTest, StoreRoundTripUsesTheKindNames) {
    PlayerPrefs::SetInt("PersonResources.PieceOfMetal", 7);
    PlayerPrefs::SetInt("PersonResources.GPS", 1);
    PlayerPrefs::SetInt("PersonResources.Branches", -4);
    // Fills the stock with a value that no key holds, so that a kind left untouched by loading
    // would show 99. Radio has no key and must still become 0.
    PersonResources::Resource.fill(99);
    platform::LogCapture log;
    PersonResources::LoadResourcesValues();
    EXPECT_EQ(PersonResources::GetResource(Kind::PieceOfMetal), 7);
    EXPECT_EQ(PersonResources::GetResource(Kind::GPS), 1);
    EXPECT_EQ(PersonResources::GetResource(Kind::Branches), 0);
    EXPECT_EQ(PersonResources::GetResource(Kind::Radio), 0) << "a missing key loads 0";
    // The one warning belongs to the stored -4, which loads as 0. Missing keys are normal and log
    // nothing.
    EXPECT_EQ(log.Count(platform::LogSeverity::Warning), 1);

    // Clearing reaches the store as well as memory: the key that held 7 now reads 0 rather than
    // the default.
    PersonResources::ClearAllResourcesAndItems();
    EXPECT_EQ(PlayerPrefs::GetInt("PersonResources.PieceOfMetal", -1), 0);
    EXPECT_EQ(PersonResources::GetResource(Kind::GPS), 0);
}

// Here the missions' own listener replaces the journal, since it is what turns stock changes into
// mission progress. Of 10 wood wanted, a stock of 4 leaves 6; a stock of 44 leaves 0, not -34.
TEST_F(PersonResourcesTest, MissionsTrackTheStockOfTheirResources) {
    Tasks::CurrentMissionsList = std::make_shared<Tasks::MissionList>();
    Tasks::MissionStruct m;
    m.Name = "Tasks.Name.2";
    m.Resources.push_back({Kind::Wood, 10, 10});
    Tasks::CurrentMissionsList->push_back(m);
    PersonResources::ChangeListener(&Tasks::Listener());
    PersonResources::AddResource(Kind::Wood, 4);
    EXPECT_EQ((*Tasks::CurrentMissionsList)[0].Resources[0].AmountOfResources, 6);
    PersonResources::AddResource(Kind::Wood, 40);
    EXPECT_EQ((*Tasks::CurrentMissionsList)[0].Resources[0].AmountOfResources, 0);
    // The key contains the whole mission name, itself starting with "Tasks.", and ends with the
    // index of the resource within the mission.
    EXPECT_EQ(PlayerPrefs::GetInt("Tasks.Tasks.Name.2.Resources.AmountOfResources.0", -1), 0);
}

// Pieces without a kind of their own fall back to wood, including negative and very large numbers.
// The neighbours 22, 37 and 39 check that 21 and 38 are matched singly and not as part of a range.
TEST(ResourceAdapter, PieceTypesMapToTheirKindsAndTheRestToWood) {
    struct Case {
        int piece;
        Kind kind;
    };
    const Case cases[] = {{1, Kind::Water}, {6, Kind::Branches}, {8, Kind::Fish},  {12, Kind::Meat},
                          {20, Kind::Skin}, {21, Kind::Clay},    {38, Kind::Radio}, {0, Kind::Wood},
                          {22, Kind::Wood}, {37, Kind::Wood},    {39, Kind::Wood}, {100, Kind::Wood},
                          {-3, Kind::Wood}, {2, Kind::Wood},     {18, Kind::Wood}};
    for (const Case& c : cases)
        EXPECT_EQ(ResourceAdapter::FieldTypeToPersonResource(c.piece), c.kind) << "piece " << c.piece;
}

// Only the kinds up to Rope survive the trip to a piece and back. Crystals and Clay both give
// piece 1, which reads back as Water, so the way back is lost for them even though piece 21 maps
// to Clay.
TEST(ResourceAdapter, BoardKindsMapBackToTheirPieces) {
    for (int i = 0; i <= static_cast<int>(Kind::Rope); ++i) {
        Kind kind = static_cast<Kind>(i);
        int piece = ResourceAdapter::PersonResourceToFieldType(kind);
        EXPECT_EQ(ResourceAdapter::FieldTypeToPersonResource(piece), kind) << PersonResources::Name(kind);
    }
    EXPECT_EQ(ResourceAdapter::PersonResourceToFieldType(Kind::Crystals), 1);
    EXPECT_EQ(ResourceAdapter::PersonResourceToFieldType(Kind::Clay), 1);
}

}  // namespace

namespace {

// 2147483600 + 100 is 53 more than an int can hold, so the stock stops at 2147483647, and the same
// capped number is stored.
TEST_F(PersonResourcesTest, StockNearTheTopOfTheRangeSaturatesInsteadOfTurningNegative) {
    PlayerPrefs::SetInt("PersonResources.Crystals", 2147483600);
    PersonResources::LoadResourcesValues();
    PersonResources::AddResource(Kind::Crystals, 100);
    EXPECT_EQ(PersonResources::GetResource(Kind::Crystals), 2147483647);
    EXPECT_EQ(PlayerPrefs::GetInt("PersonResources.Crystals", -1), 2147483647);
}

}  // namespace

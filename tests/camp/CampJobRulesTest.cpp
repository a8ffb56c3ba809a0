// The rules of a camp job that do not need a scene: the clock, the crystal price, the stored
// records and date stamps, the recipe files, the cost cells' places and the older camp's timers.
#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <string>

#include "FreshProcess.h"
#include "camp/BuildBar.h"
#include "camp/BuildingsState.h"
#include "camp/CampJobComponent.h"
#include "camp/CampRecipes.h"
#include "camp/ContextWindowInstantiateDynamic.h"
#include "camp/Crafting_Item.h"
#include "camp/DataTimeStamp.h"
#include "camp/Modification_Item.h"
#include "camp/Storage.h"
#include "platform/Clock.h"
#include "platform/Json.h"
#include "platform/PlayerPrefs.h"
#include "tutorials/TutorialComponents.h"
#include "tutorials/TutorialConstructor.h"

using Kind = PersonResources::AvailibleResources;

// Minutes never roll over into hours: 7200 s is 120 minutes and shows as 120:00. Both parts are
// padded to two digits, so 599 s, 9 minutes and 59 seconds, gives 09:59.
TEST(CampJob, ClockShowsMinutesAndSecondsOfAtLeastTwoDigits) {
    struct Case {
        int seconds;
        const char* shown;
    } cases[] = {{3600, "60:00"}, {3599, "59:59"}, {600, "10:00"}, {599, "09:59"}, {65, "01:05"},
                 {9, "00:09"},    {5, "00:05"},    {0, "00:00"},   {7200, "120:00"}};
    for (auto& c : cases) EXPECT_EQ(CampJobComponent::ClockFormat(c.seconds), c.shown) << c.seconds;
}

// The part of a minute left over is dropped before the price is worked out: 812 s holds 13 whole
// minutes and costs 26, while 59 s holds none and costs nothing.
TEST(CampJob, CrystalPriceIsTwoPerWholeMinuteLeft) {
    struct Case {
        float left;
        int price;
    } cases[] = {{812, 26}, {301, 10}, {121, 4}, {119, 2}, {60, 2}, {59, 0}, {0, 0}};
    for (auto& c : cases) EXPECT_EQ(CampJobComponent::CrystalPrice(c.left), c.price) << c.left;
}

// A record is four fields: craft type, seconds left, total seconds and a factor. The time left is
// first held to the total, then the time away is taken off, with a negative time away counted as
// zero. So 812 with 600 away leaves 212, and 1500 of 900 leaves 900. The result may fall below
// zero, which marks a job that ended while the game was closed. A field that is missing, extra,
// not a number or out of range drops the whole record instead of being repaired.
TEST(CampJob, BuildOrCraftRecordsRestoreWithTimeAwayAndNeverExceedTheirTotal) {
    struct Case {
        const char* record;
        int away;
        std::optional<float> left;  // nullopt: no job
    } cases[] = {
        {"7;812;900;1", 0, 812.f},       // the lean-to, as saved
        {"7;812;900;1", 600, 212.f},     // ten minutes away
        {"7;812;900;1", 900, -88.f},     // longer away than it had left: done at start
        {"7;812;900;1", -3600, 812.f},   // a clock set back never gives a job time back
        {"7;261;300;1", -3600, 261.f},
        {"7;1500;900;1", 0, 900.f},      // nor does a record that claims more than its total
        {"6;300;300;1", 0, 300.f},
        {"", 0, std::nullopt},
        {"clear", 0, std::nullopt},
        {"7;812;900", 0, std::nullopt},
        {"7;812;900;1;5", 0, std::nullopt},
        {"x;812;900;1", 0, std::nullopt},
        {"13;812;900;1", 0, std::nullopt},  // no such recipe
        {"7.5;812;900;1", 0, std::nullopt},
        {"7;812;0;1", 0, std::nullopt},     // no total
        {"7;812;900;0", 0, std::nullopt},   // a factor that would never count down
        {"7;nan;900;1", 0, std::nullopt},
        {"7;1e300;900;1", 0, std::nullopt},
        {" 7;812;900;1", 0, std::nullopt},
    };
    for (auto& c : cases) {
        auto item = Crafting_::Item::FromRecord(0, c.record, nullptr, c.away);
        // This must stop the test on a mismatch, because the next line reads c.left, which holds a
        // value only when a job is expected.
        ASSERT_EQ(item.has_value(), c.left.has_value()) << c.record;
        if (item) EXPECT_FLOAT_EQ(item->craftTime(), *c.left) << c.record << " away " << c.away;
    }
}

// Here the first field is the upgraded object and the last is the target level, which must be 1 or
// 2 as a whole number. Levels 0, 3 and 1.5 are refused, and so is object 4, which does not exist.
TEST(CampJob, UpgradeRecordsNameTheirObjectAndTargetLevel) {
    struct Case {
        const char* record;
        bool valid;
    } cases[] = {{"2;100;2700;1", true}, {"0;1500;1500;2", true}, {"2;100;2700;3", false}, {"2;100;2700;0", false},
                 {"4;100;2700;1", false}, {"2;100;2700;1.5", false}, {"2;100;0;1", false},    {"garbage", false}};
    for (auto& c : cases) EXPECT_EQ(Modification_::Item::FromRecord(c.record, nullptr, 0).has_value(), c.valid) << c.record;
    auto storage = Modification_::Item::FromRecord("2;100;2700;1", nullptr, 0);
    ASSERT_TRUE(storage);
    EXPECT_EQ(storage->GetItemType(), Modification_::ModificateType::Storage);
    EXPECT_EQ(storage->level(), 1);
    EXPECT_EQ(storage->GetSaveString(), "2;100;2700;1");
    // An hour set back on 1759 of 1800 shows more than the limit does: had the hour been given
    // back, the time would have stopped at 1800, not stayed at 1759.
    auto setBack = Modification_::Item::FromRecord("2;1759;1800;1", nullptr, -3600);
    ASSERT_TRUE(setBack);
    EXPECT_EQ(setBack->GetSaveString(), "2;1759;1800;1") << "a clock set back gives no time back";
}

// A new job starts with its whole total left and a factor of 1. Taking 400 s off 300 leaves -100,
// and the record keeps the negative number, so the overrun is not lost in the save.
TEST(CampJob, RecordsAreWrittenAsWholeNumbers) {
    Crafting_::Item bonfire(0, Crafting_::CraftType::Bonfire, 300, nullptr);
    EXPECT_EQ(bonfire.GetSaveString(), "6;300;300;1");
    bonfire.DecimationTime(400);
    EXPECT_EQ(bonfire.GetSaveString(), "6;-100;300;1");
    Modification_::Item up(Modification_::ModificateType::Storage, 2700, nullptr, 1);
    up.SetModificateTime(100);
    EXPECT_EQ(up.GetSaveString(), "2;100;2700;1");
}

// Numbers are written without leading zeros, and reading the text back must give the same moment.
TEST(CampJob, DateStampsAreSixIntegersOfARealDate) {
    auto t = platform::DateTime::FromFields(2024, 3, 7, 9, 5, 0);
    EXPECT_EQ(DataTimeStamp::Format(t), "2024;3;7;9;5;0");
    EXPECT_EQ(DataTimeStamp::Parse("2024;3;7;9;5;0"), t);
    // Each text breaks one rule: too few or too many fields, a day or month the calendar lacks
    // (2024 has a 29 February but no 30th), hour 24, a letter, an empty field, or a number too
    // large for an int.
    for (const char* bad : {"", "clear", "2024;3;7;9;5", "2024;3;7;9;5;0;1", "2024;2;30;0;0;0", "2024;13;1;0;0;0",
                            "2024;3;7;24;0;0", "2024;3;7;9;5;x", "2024;;7;9;5;0", "99999999999;1;1;0;0;0"})
        EXPECT_FALSE(DataTimeStamp::Parse(bad).has_value()) << bad;
}

// Each message names the file, the list, the entry and the field, counted from zero, so
// crafts[0].resources[1] is the second resource of the first recipe. The texts are compared whole,
// so a change of wording has to be made here as well.
TEST(CampJob, RecipeFilesAreCheckedFieldByField) {
    using nlohmann::json;
    // The three buildings must have recipes, so these entries go along with the cases that plant a
    // fault elsewhere. Without them the missing building could be reported instead of the planted
    // fault.
    const std::string builds = R"({"type":"Bonfire","resources":[["Branches",5]]},{"type":"Canopy","resources":[["Wood",3]]},
                                  {"type":"Abatis","resources":[["Wood",8]]})";
    struct Case {
        std::string doc;
        const char* error;  // "" when it loads
    } cases[] = {
        {R"({"crafts":[)" + builds + R"(],"upgrades":[]})", ""},
        {R"({"upgrades":[]})", "f: crafts: expected a list of recipes"},
        {R"({"crafts":[{"type":"Spoon","resources":[["Wood",1]]},)" + builds + R"(],"upgrades":[]})",
         "f: crafts[0].type: no craft type \"Spoon\""},
        {R"({"crafts":[{"type":"Axe","resources":[["Wod",1]]},)" + builds + R"(],"upgrades":[]})",
         "f: crafts[0].resources[0]: no inventory kind \"Wod\""},
        {R"({"crafts":[{"type":"Axe","resources":[["Wood",0]]},)" + builds + R"(],"upgrades":[]})",
         "f: crafts[0].resources[0]: count must be 1 to 999"},
        {R"({"crafts":[{"type":"Axe","resources":[["Wood",1],["Wood",2]]},)" + builds + R"(],"upgrades":[]})",
         "f: crafts[0].resources[1]: kind listed twice"},
        {R"({"crafts":[{"type":"Axe","resources":[["Crystals",1]]},)" + builds + R"(],"upgrades":[]})",
         "f: crafts[0].resources[0]: crystals are not a recipe resource"},
        {R"({"crafts":[{"type":"Bonfire","resources":[["Wood",1]]}],"upgrades":[]})", "f: crafts: the build \"Canopy\" needs a recipe"},
        {R"({"crafts":[)" + builds + R"(],"upgrades":[{"type":"Stone","level1":[["Wood",1]]}]})",
         "f: upgrades[0].level2: expected a non-empty list of [kind, count]"},
        {R"({"crafts":[)" + builds + R"(],"upgrades":[{"type":"Tower","level1":[["Wood",1]],"level2":[["Wood",1]]}]})",
         "f: upgrades[0].type: no upgradable object \"Tower\""},
    };
    for (auto& c : cases) {
        std::string error;
        // The text must be valid JSON first, so that what fails afterwards is a recipe rule and
        // not the syntax. A file that loads must also leave the error empty.
        auto doc = platform::ParseJson(c.doc);
        ASSERT_TRUE(doc) << c.doc;
        auto r = CampRecipes::Parse(*doc, "f", error);
        EXPECT_EQ(r.has_value(), std::string(c.error).empty()) << c.doc;
        EXPECT_EQ(error, c.error);
    }
}

// The loops run to the enums' own counts, so a craft or upgrade type added without a recipe in the
// shipped file fails here.
TEST(CampJob, ShippedRecipesCoverEveryCraftAndUpgrade) {
    auto doc = platform::LoadJsonFile(std::string(VELTRANA_ASSETS_DIR) + "/camp/recipes.json");
    ASSERT_TRUE(doc);
    std::string error;
    auto r = CampRecipes::Parse(*doc, "recipes.json", error);
    ASSERT_TRUE(r) << error;
    for (int t = 0; t < Crafting_::CraftTypeCount; ++t) EXPECT_NE(r->Craft(static_cast<Crafting_::CraftType>(t)), nullptr) << t;
    for (int t = 0; t < Modification_::ModificateTypeCount; ++t)
        EXPECT_NE(r->Upgrade(static_cast<Modification_::ModificateType>(t)), nullptr) << t;
}

// The cells stand 125 apart. An odd count puts the first at 0 and the next two at -125 and 125;
// two cells stand half a step, 62.5, to each side of the centre.
TEST(CampJob, CostCellsStartAtTheCentreThenPairOutwards) {
    struct Case {
        int count;
        std::vector<float> xs;
    } cases[] = {{1, {0}}, {2, {-62.5f, 62.5f}}, {3, {0, -125, 125}}, {4, {-62.5f, 62.5f, -125, 125}}, {5, {0, -125, 125, -250, 250}}};
    for (auto& c : cases)
        for (int i = 0; i < c.count; ++i) EXPECT_FLOAT_EQ(BuildBar::CellX(i, c.count), c.xs[size_t(i)]) << c.count << " " << i;
}

// A kind's text key is not always its own name: three of these kinds are looked up under another
// one, while Wood keeps its own. Renaming a kind therefore must not rename its key.
TEST(CampJob, InformationWindowKeysAndRightEdge) {
    EXPECT_EQ(ContextWindowInstantiateDynamic::KeyBase(Kind::Antidot), "Poison");
    EXPECT_EQ(ContextWindowInstantiateDynamic::KeyBase(Kind::RawFish), "FriedFish");
    EXPECT_EQ(ContextWindowInstantiateDynamic::KeyBase(Kind::Fish), "RawFish");
    EXPECT_EQ(ContextWindowInstantiateDynamic::KeyBase(Kind::Wood), "Wood");
    // A window whose right edge passes the screen by 80 moves left by half of it and 50 more.
    EXPECT_FLOAT_EQ(ContextWindowInstantiateDynamic::EdgeCorrectedX(600, 800, 720), 510);
    // A right edge at 500 lies within the 720 of the screen, so x comes back unchanged.
    EXPECT_FLOAT_EQ(ContextWindowInstantiateDynamic::EdgeCorrectedX(100, 500, 720), 100);
}

// The key is the number in the brackets of the button's name. No brackets, empty brackets, letters
// or a negative number all give -1, the value for no key.
TEST(CampJob, StorageGridKeysComeFromTheButtonNames) {
    struct Case {
        const char* name;
        int key;
    } cases[] = {{"ButtonContent (1002)", 1002}, {"ButtonContent (3)", 3}, {"ButtonContent (x)", -1}, {"Button", -1},
                 {"ButtonContent ()", -1},      {"ButtonContent (-4)", -1}};
    for (auto& c : cases) EXPECT_EQ(Storage::ContentKeyOf(c.name), c.key) << c.name;
}

// These tests run without an engine or a scene, directly on the statics of BuildingsState,
// PlayerPrefs, the clock and the tutorial step. Both SetUp and TearDown put them back, so no case
// depends on the one before it.
class OlderCampTimers : public ::testing::Test {
protected:
    void SetUp() override {
        BuildingsState::Reset();
        platform::PlayerPrefs::DeleteAll();
        RegisterTutorialComponents();  // the timers' lesson gate reads the main tutorial's step
        // Step 30 lies past the lessons that hold the timers; a test that wants them held sets an
        // earlier step itself.
        TutorialConstructor::Step = 30;
        // The time away is counted on a pinned wall clock, never the machine's.
        platform::Clock::Set(TestWallClock, 0);
    }
    void TearDown() override {
        platform::Clock::Reset();
        BuildingsState::Reset();
        TutorialConstructor::Step = TutorialConstructor::FirstStep;
    }
    using Id = BuildingsState::BuildingsTimeParameters;
};

// These timers count up from zero towards the building's total, unlike the newer camp jobs, which
// count down. The stored 500 s and the 120 s away make 620, enough to finish the hut.
TEST_F(OlderCampTimers, TimeAwayFinishesAHutThatRanOut) {
    platform::PlayerPrefs::SetFloat("BuildingsTimeParameters._BuildTimesHut", 500);
    platform::PlayerPrefs::SetString("BuildingsTimeParameters._isBuildingHut", "true");
    platform::PlayerPrefs::SetString(BuildingsState::OutTimeKey, platform::Clock::Format(platform::Clock::Now().AddSeconds(-120)));
    // The stored times must be loaded first, because DeltaAsume adds the time away to what is in
    // memory.
    BuildingsState::LoadAllBuildingsParameters();
    BuildingsState::DeltaAsume();
    EXPECT_TRUE(BuildingsState::GetBuilidngFinishState(Id::Hut));
    EXPECT_FALSE(BuildingsState::GetBuilidngState(Id::Hut));
}

// The fire was never started, so its bonus is dropped and not kept for later. The raft is in
// progress, and 1200 s in one go bring it to its end.
TEST_F(OlderCampTimers, VideoBonusCountsOnlyForABuildingInProgress) {
    BuildingsState::AddTime(Id::Fire, 300);
    EXPECT_FALSE(BuildingsState::GetBuilidngFinishState(Id::Fire));
    EXPECT_FLOAT_EQ(BuildingsState::GetBuilidngCurrentTime(Id::Fire), 0);
    BuildingsState::SetBuilidngState(Id::Raft);
    BuildingsState::AddTime(Id::Raft, -50);  // a negative bonus adds nothing
    EXPECT_FLOAT_EQ(BuildingsState::GetBuilidngCurrentTime(Id::Raft), 0);
    BuildingsState::AddTime(Id::Raft, 1200);
    EXPECT_TRUE(BuildingsState::GetBuilidngFinishState(Id::Raft));
}

TEST_F(OlderCampTimers, LessonStepsHoldTheTimersButNotTheTimeAway) {
    BuildingsState::SetBuilidngState(Id::Fire);
    // Step 10 lies within the lessons, so the second added next does not count, although the fire
    // is in progress.
    TutorialConstructor::Step = 10;
    BuildingsState::AddSecond(Id::Fire);
    EXPECT_FLOAT_EQ(BuildingsState::GetBuilidngCurrentTime(Id::Fire), 0);
    // With nothing counted so far, the 61 s away alone must finish the fire while the step is
    // still 10.
    platform::PlayerPrefs::SetString(BuildingsState::OutTimeKey, platform::Clock::Format(platform::Clock::Now().AddSeconds(-61)));
    BuildingsState::DeltaAsume();
    EXPECT_TRUE(BuildingsState::GetBuilidngFinishState(Id::Fire));
}

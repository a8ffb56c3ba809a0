// The carried boosts: what equipping, wearing, arming and spending do to the list, the save and
// the equipment slots.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "FreshProcess.h"
#include "camp/CampComponents.h"
#include "camp/Storage_Equipment.h"
#include "level/BoostsKeeper.h"
#include "platform/Engine.h"
#include "platform/PlayerPrefs.h"
#include "platform/sdk/AnalyticsSdk.h"
#include "services/PrivacyPolicyApplyWindow.h"
#include "survivor/PersonResources.h"

using platform::PlayerPrefs;
using Kind = PersonResources::AvailibleResources;
using B = BoostsKeeper::Boosts;

namespace {

// The keeper's list, its instance and its board hooks are static, so they would carry over from
// one test to the next. SetUp and TearDown therefore bracket each test with FreshProcess. gtest
// runs TearDown before it destroys the fixture's members, so the engine is still alive during that
// last call.
class BoostsTest : public ::testing::Test {
protected:
    platform::Engine engine{platform::EngineOptions{}};
    // Filled by the two hooks in call order, so a test can check both which index was switched and
    // how many calls were made.
    std::vector<std::pair<char, int>> board;  // ('+' on / '-' off, index)

    void SetUp() override {
        PlayerPrefs::DeleteAll();  // without a data folder the save outlives the engine
        FreshProcess();
        RegisterCampComponents();  // a spent boost leaves the camp storage's slot
        // The hooks capture this fixture, and gtest builds a new one for each test, so they have
        // to be set here every time and must not be called once the fixture is gone.
        BoostsKeeper::Activate = [this](int i) { board.push_back({'+', i}); };
        BoostsKeeper::Deactivate = [this](int i) { board.push_back({'-', i}); };
    }
    void TearDown() override { FreshProcess(); }

    // The keeper loads the save when it wakes, so tests carry their list after making it.
    BoostsKeeper& Keeper() {
        auto* o = engine.CreateObject("BoostsKeeper");
        return *o->AddComponent<BoostsKeeper>();
    }
    // Replaces the list in memory only and writes nothing to the save. A test that needs saved
    // entries has to go through AddBoost.
    static void Carry(std::vector<B> list) { BoostsKeeper::BoostsStore = std::move(list); }
    // Dereferences the optional, so the store must hold a list, even an empty one. After a reset,
    // a keeper, Carry or AddBoost has to make one first.
    static const std::vector<B>& List() { return *BoostsKeeper::BoostsStore; }
    static int AnalyticsCount(const std::string& name) {
        auto names = platform::AnalyticsSdk::RecentNames();
        return static_cast<int>(std::count(names.begin(), names.end(), name));
    }
};

// Entries merge only when they are equal in every field, count included: 2 lances onto an entry of
// 2 give 4, while 1 lance beside an entry of 2 takes a place of its own. The limit of four applies
// to entries, not pieces, so a full list can still grow by merging.
TEST_F(BoostsTest, AddingMergesOnlyEqualEntriesAndAddsTheEquippedCount) {
    struct Case {
        const char* what;
        std::vector<B> before;
        B added;
        std::vector<B> after;
        bool taken;
    };
    // A boost reads as kind, count, armed flag, then the uses left before a tool wears out, which
    // is 0 for kinds that do not wear.
    const std::vector<Case> cases = {
        {"equal entry grows by the count equipped", {{Kind::Lance, 2, false, 0}}, {Kind::Lance, 2, false, 0},
         {{Kind::Lance, 4, false, 0}}, true},
        {"another count is a second entry", {{Kind::Lance, 2, false, 0}}, {Kind::Lance, 1, false, 0},
         {{Kind::Lance, 2, false, 0}, {Kind::Lance, 1, false, 0}}, true},
        {"the fourth entry still fits",
         {{Kind::Lance, 1, false, 0}, {Kind::Torch, 1, false, 0}, {Kind::Axe, 1, false, 3}},
         {Kind::Antidot, 1, false, 0},
         {{Kind::Lance, 1, false, 0}, {Kind::Torch, 1, false, 0}, {Kind::Axe, 1, false, 3}, {Kind::Antidot, 1, false, 0}},
         true},
        {"a fifth is refused",
         {{Kind::Lance, 1, false, 0}, {Kind::Torch, 1, false, 0}, {Kind::Axe, 1, false, 3}, {Kind::Antidot, 1, false, 0}},
         {Kind::Bondage, 1, false, 0},
         {{Kind::Lance, 1, false, 0}, {Kind::Torch, 1, false, 0}, {Kind::Axe, 1, false, 3}, {Kind::Antidot, 1, false, 0}},
         false},
        {"a full list still merges an equal entry",
         {{Kind::Lance, 1, false, 0}, {Kind::Torch, 1, false, 0}, {Kind::Axe, 1, false, 3}, {Kind::Antidot, 1, false, 0}},
         {Kind::Torch, 1, false, 0},
         {{Kind::Lance, 1, false, 0}, {Kind::Torch, 2, false, 0}, {Kind::Axe, 1, false, 3}, {Kind::Antidot, 1, false, 0}},
         true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Carry(c.before);
        // CanAdd is asked while the list is still untouched, and its answer must match what
        // AddBoost then returns.
        EXPECT_EQ(BoostsKeeper::CanAdd(c.added), c.taken);
        EXPECT_EQ(BoostsKeeper::AddBoost(c.added), c.taken);
        EXPECT_EQ(List(), c.after);
        // The save is not cleared between rows. The refused row expects a length of 4, which the
        // row before it has already stored, so the order of the rows matters here.
        EXPECT_EQ(PlayerPrefs::GetInt(BoostsKeeper::LengthKey), static_cast<int>(c.after.size()));
    }
}

// A store without a value differs from an empty list: lookups answer -1 and a button press leaves
// it unset, while AddBoost creates the list. The keeper is made before the reset because waking it
// would load a list again.
TEST_F(BoostsTest, AddingAfterAProgressResetMakesTheListAgain) {
    BoostsKeeper& keeper = Keeper();
    BoostsKeeper::BoostsStore.reset();
    EXPECT_EQ(BoostsKeeper::ReturnEquipedType(Kind::Lance), -1);
    keeper.ActivateBtn(0);
    EXPECT_FALSE(BoostsKeeper::BoostsStore.has_value());
    EXPECT_TRUE(BoostsKeeper::AddBoost({Kind::Lance, 1, false, 0}));
    EXPECT_EQ(List(), (std::vector<B>{{Kind::Lance, 1, false, 0}}));
}

// Each call takes one use: 3 to 2, 2 to 1, then 1 to 0. Only the last one costs an axe, which
// lowers the inventory from 1 to 0 and the entry's count from 1 to 0, so the entry goes.
TEST_F(BoostsTest, AnAxeLastsThreeExpeditionsThenOneAxeLeavesTheInventory) {
    PersonResources::AddResource(Kind::Axe, 1);
    Carry({{Kind::Axe, 1, false, 3}});
    BoostsKeeper::DecBoost(Kind::Axe, 1);
    EXPECT_EQ(List(), (std::vector<B>{{Kind::Axe, 1, false, 2}}));
    BoostsKeeper::DecBoost(Kind::Axe, 1);
    EXPECT_EQ(PersonResources::GetResource(Kind::Axe), 1);
    BoostsKeeper::DecBoost(Kind::Axe, 1);
    EXPECT_TRUE(List().empty());
    EXPECT_EQ(PersonResources::GetResource(Kind::Axe), 0);
}

// The last use is spent, so the count drops from 2 to 1 and the next harpoon starts with 3 uses.
// The inventory stays at 0 instead of going negative.
TEST_F(BoostsTest, AWornOutToolWithNoneInTheInventoryStillLosesItsCount) {
    Carry({{Kind::Harpoon, 2, false, 1}});
    BoostsKeeper::DecBoost(Kind::Harpoon, 1);
    EXPECT_EQ(List(), (std::vector<B>{{Kind::Harpoon, 1, false, 3}}));
    EXPECT_EQ(PersonResources::GetResource(Kind::Harpoon), 0);
}

// For a kind without durability the amount comes off the count, 5 - 2 = 3. The armed torch shows
// that other kinds keep their state.
TEST_F(BoostsTest, WearingAnOtherKindLowersItsCountAndDisarmsIt) {
    Carry({{Kind::Lance, 5, true, 0}, {Kind::Torch, 1, true, 0}});
    BoostsKeeper::DecBoost(Kind::Lance, 2);
    EXPECT_EQ(List(), (std::vector<B>{{Kind::Lance, 3, false, 0}, {Kind::Torch, 1, true, 0}}));
}

// One call touches only the first entry of the kind: 1 - 1 = 0 removes it, and the entry of 4 is
// left alone.
TEST_F(BoostsTest, WearingRemovesTheEntryThatRanOut) {
    Carry({{Kind::Lance, 1, false, 0}, {Kind::Lance, 4, false, 0}});
    BoostsKeeper::DecBoost(Kind::Lance, 1);
    EXPECT_EQ(List(), (std::vector<B>{{Kind::Lance, 4, false, 0}}));
}

// Unlike DecBoost, this takes whole tools: the count goes from 2 to 1 while the 2 remaining uses
// stay as they were.
TEST_F(BoostsTest, UnequippingAToolLowersItsCountNotItsDurability) {
    Carry({{Kind::Axe, 2, false, 2}});
    BoostsKeeper::UnequipBoost(Kind::Axe, 1);
    EXPECT_EQ(List(), (std::vector<B>{{Kind::Axe, 1, false, 2}}));
    BoostsKeeper::UnequipBoost(Kind::Axe, 1);
    EXPECT_TRUE(List().empty());
}

TEST_F(BoostsTest, SpendingTheLastLanceRemovesItLowersItsSlotAndReportsNothing) {
    // The lance lies in slot 1 although it is entry 0 of the list, so a slot picked by list
    // position would leave these keys behind. At zero both keys are deleted rather than stored as
    // 0.
    PlayerPrefs::SetInt("EquipmentStorage1", static_cast<int>(Storage_::EquipType::Lance));
    PlayerPrefs::SetInt("CountEquipmentStorage1", 1);
    Carry({{Kind::Lance, 1, true, 0}});
    BoostsKeeper::ApplyBoost(Kind::Lance);
    EXPECT_TRUE(List().empty());
    EXPECT_FALSE(PlayerPrefs::HasKey("EquipmentStorage1"));
    EXPECT_FALSE(PlayerPrefs::HasKey("CountEquipmentStorage1"));
    EXPECT_EQ(AnalyticsCount("Бустеры"), 0);
}

// The list and the slot each go from 3 to 2, and the entry is disarmed, so another use needs
// arming again.
TEST_F(BoostsTest, SpendingOneOfThreeLancesReportsTheUse) {
    PlayerPrefs::SetInt("EquipmentStorage0", static_cast<int>(Storage_::EquipType::Lance));
    PlayerPrefs::SetInt("CountEquipmentStorage0", 3);
    Carry({{Kind::Lance, 3, true, 0}});
    BoostsKeeper::ApplyBoost(Kind::Lance);
    EXPECT_EQ(List(), (std::vector<B>{{Kind::Lance, 2, false, 0}}));
    EXPECT_EQ(PlayerPrefs::GetInt("CountEquipmentStorage0"), 2);
    ASSERT_FALSE(platform::AnalyticsSdk::Recent().empty());
    bool found = false;
    // One use records more than one event, so the search goes by name instead of relying on a
    // position.
    for (auto& e : platform::AnalyticsSdk::Recent())
        if (e.name == "Бустеры") {
            found = true;
            EXPECT_EQ(e.parameter, "Бустер использован");
            EXPECT_EQ(e.value, "Lance");
        }
    EXPECT_TRUE(found);
    EXPECT_EQ(AnalyticsCount("CONTENT_Booster_Use_15"), 1);
}

// The refusal only silences the reporting. The boost is still spent, 3 to 2, and no event of any
// name may appear.
TEST_F(BoostsTest, ADeclinedConsentKeepsTheUseOutOfTheAnalytics) {
    PlayerPrefs::SetInt(PrivacyPolicyApplyWindow::PrefsKeyCancel, 1);
    PlayerPrefs::SetInt("EquipmentStorage0", static_cast<int>(Storage_::EquipType::Lance));
    PlayerPrefs::SetInt("CountEquipmentStorage0", 3);
    Carry({{Kind::Lance, 3, true, 0}});
    BoostsKeeper::ApplyBoost(Kind::Lance);
    EXPECT_EQ(List(), (std::vector<B>{{Kind::Lance, 2, false, 0}}));
    EXPECT_TRUE(platform::AnalyticsSdk::Recent().empty());
}

// ApplyBoost picks the armed entry, 5 to 4, even though an unarmed one of the same kind stands
// first. No equipment slot is stored here, so spending must also work without one.
TEST_F(BoostsTest, SpendingLowersTheArmedEntryOnly) {
    Carry({{Kind::Torch, 2, false, 0}, {Kind::Torch, 5, true, 0}});
    BoostsKeeper::ApplyBoost(Kind::Torch);
    EXPECT_EQ(List(), (std::vector<B>{{Kind::Torch, 2, false, 0}, {Kind::Torch, 4, false, 0}}));
}

// Arming the lance disarms the torch in the list but sends no '-' for the torch's index. The board
// hears only the lance going on, then off.
TEST_F(BoostsTest, TheLanceButtonTogglesTheBoardAndDisarmsOtherKinds) {
    BoostsKeeper& keeperCalls = Keeper();
    Carry({{Kind::Torch, 1, true, 0}, {Kind::Lance, 1, false, 0}});
    keeperCalls.ActivateBtn(0);
    EXPECT_EQ(List(), (std::vector<B>{{Kind::Torch, 1, false, 0}, {Kind::Lance, 1, true, 0}}));
    keeperCalls.ActivateBtn(0);
    EXPECT_EQ(List(), (std::vector<B>{{Kind::Torch, 1, false, 0}, {Kind::Lance, 1, false, 0}}));
    EXPECT_EQ(board, (std::vector<std::pair<char, int>>{{'+', 0}, {'-', 0}}));
}

// The hook fires once per press, not once per entry, so two lance entries still give a single '+'
// and a single '-'.
TEST_F(BoostsTest, TwoEntriesOfAKindToggleTogether) {
    BoostsKeeper& keeper = Keeper();
    Carry({{Kind::Lance, 1, false, 0}, {Kind::Lance, 2, false, 0}});
    keeper.ActivateBtn(0);
    EXPECT_TRUE(List()[0].Active && List()[1].Active);
    keeper.ActivateBtn(0);
    EXPECT_FALSE(List()[0].Active || List()[1].Active);
    EXPECT_EQ(board, (std::vector<std::pair<char, int>>{{'+', 0}, {'-', 0}}));
}

// Button 2 is the axe, which is carried but cannot be armed. Button 1 is the torch, which could be
// armed but is not carried. Neither press may reach the hooks.
TEST_F(BoostsTest, TheAxeButtonAndUncarriedKindsArmNothing) {
    BoostsKeeper& keeper = Keeper();
    Carry({{Kind::Axe, 1, false, 3}});
    keeper.ActivateBtn(2);
    keeper.ActivateBtn(1);
    EXPECT_FALSE(List()[0].Active);
    EXPECT_TRUE(board.empty());
}

// The two mappings are not full inverses: indexes outside the known ones, such as 5 and -1, fall
// back to Branches, while a kind without a button gives -1.
TEST_F(BoostsTest, BoardIndexesMapToKindsBothWays) {
    struct Case {
        int index;
        Kind kind;
    };
    for (auto c : std::vector<Case>{{0, Kind::Lance}, {1, Kind::Torch}, {2, Kind::Axe}, {5, Kind::Branches}, {-1, Kind::Branches}})
        EXPECT_EQ(BoostsKeeper::FieldIndexToBoost(c.index), c.kind) << c.index;
    EXPECT_EQ(BoostsKeeper::BoostToFieldIndex(Kind::Antidot), -1);
    EXPECT_EQ(BoostsKeeper::BoostToFieldIndex(Kind::Axe), 2);
}

// The result is 4, neither the first entry's 1 nor the sum of 5. -1 means the kind is not carried,
// which keeps it apart from a count.
TEST_F(BoostsTest, TheCountOfTheLastEntryOfAKindIsReported) {
    Carry({{Kind::Lance, 1, false, 0}, {Kind::Lance, 4, false, 0}});
    EXPECT_EQ(BoostsKeeper::ReturnEquipedType(Kind::Lance), 4);
    EXPECT_EQ(BoostsKeeper::ReturnEquipedType(Kind::Torch), -1);
}

TEST_F(BoostsTest, TheFirstKeeperLoadsTheSaveDisarmedAndLaterCopiesGo) {
    Carry({{Kind::Lance, 2, true, 0}, {Kind::Axe, 1, false, 2}});
    // This call is what writes the whole list to the save, including the two entries that Carry
    // put only in memory. The reset below then forces the keeper to read them back.
    BoostsKeeper::AddBoost({Kind::Torch, 1, false, 0});
    // A stale key of a higher index must not come back.
    PlayerPrefs::SetInt("BoostKeeper.boost.Type.5", static_cast<int>(Kind::Torch));
    BoostsKeeper::BoostsStore.reset();

    auto* first = engine.CreateObject("Keeper");
    first->AddComponent<BoostsKeeper>();
    // The load runs inside AddComponent, before any frame. The lance was saved armed and comes
    // back disarmed, and the stored length of 3 keeps index 5 out.
    EXPECT_EQ(List(), (std::vector<B>{{Kind::Lance, 2, false, 0}, {Kind::Axe, 1, false, 2}, {Kind::Torch, 1, false, 0}}));
    EXPECT_EQ(BoostsKeeper::instance.get(), first->GetComponent<BoostsKeeper>());

    // A Ref turns false once its object is destroyed, where a raw pointer would dangle. The frame
    // lets the removal of the second keeper take effect.
    platform::Ref<platform::GameObject> second = engine.CreateObject("Keeper2");
    second->AddComponent<BoostsKeeper>();
    engine.Frame();
    EXPECT_FALSE(second);
    EXPECT_EQ(List().size(), 3u);
}

// Without a stored length the keeper still makes a list, an empty one.
TEST_F(BoostsTest, NoStoredLengthOrADamagedKindLoadsNothingOfIt) {
    auto* keeper = engine.CreateObject("Keeper");
    keeper->AddComponent<BoostsKeeper>();
    EXPECT_TRUE(List().empty());
    // Clears the static state so that the next keeper counts as the first and loads the save.
    BoostsKeeper::Reset();

    PlayerPrefs::SetInt(BoostsKeeper::LengthKey, 2);
    // 77 is no known kind, so entry 0 is skipped without ending the load. Entry 1 keeps its own
    // count of 2, and its fields with no stored key come back as false and 0.
    PlayerPrefs::SetInt("BoostKeeper.boost.Type.0", 77);
    PlayerPrefs::SetInt("BoostKeeper.boost.Type.1", static_cast<int>(Kind::Torch));
    PlayerPrefs::SetInt("BoostKeeper.boost.Count.1", 2);
    auto* again = engine.CreateObject("Keeper2");
    again->AddComponent<BoostsKeeper>();
    EXPECT_EQ(List(), (std::vector<B>{{Kind::Torch, 2, false, 0}}));
}

}  // namespace

namespace {

// The second entry equals the first, so they merge: the sum of 4294966000 exceeds the int range
// and is held at 2147483647. A plain signed addition would overflow, which is undefined behaviour.
TEST_F(BoostsTest, AddingToACountAtTheTopOfTheRangeSaturates) {
    BoostsKeeper::BoostsStore.reset();
    ASSERT_TRUE(BoostsKeeper::AddBoost({Kind::Lance, 2147483000, false, 0}));
    ASSERT_TRUE(BoostsKeeper::AddBoost({Kind::Lance, 2147483000, false, 0}));
    EXPECT_EQ(List(), (std::vector<B>{{Kind::Lance, 2147483647, false, 0}}));
}

}  // namespace

// The equipment slots as a level sees them: only their keys in the save, lowered when a carried
// item is used, whether or not the camp has been opened in this run.
#include <gtest/gtest.h>

#include "camp/Storage_Equipment.h"
#include "platform/Log.h"
#include "platform/PlayerPrefs.h"

using platform::PlayerPrefs;
using Storage_::EquipType;
using Kind = PersonResources::AvailibleResources;

namespace {

class StorageEquipmentTest : public ::testing::Test {
protected:
    // Preferences and equipment are both reached through static calls, so without this reset one
    // test's slots and key bases could carry over into the next.
    void SetUp() override {
        PlayerPrefs::DeleteAll();
        Storage_::Equipment::Reset();
    }
    // Writes the two keys directly instead of going through Equipment, so the save is the test's
    // only input. Slot(0, EquipType::Torch, 2) stores EquipmentStorage0 = 4 and
    // CountEquipmentStorage0 = 2.
    static void Slot(int n, EquipType type, int count) {
        PlayerPrefs::SetInt("EquipmentStorage" + std::to_string(n), static_cast<int>(type));
        PlayerPrefs::SetInt("CountEquipmentStorage" + std::to_string(n), count);
    }
    // Asks for the keys and not their values, because type 0 is a real type and an empty slot
    // shows only by its keys being gone.
    static bool Filled(int n) {
        bool type = PlayerPrefs::HasKey("EquipmentStorage" + std::to_string(n));
        bool count = PlayerPrefs::HasKey("CountEquipmentStorage" + std::to_string(n));
        EXPECT_EQ(type, count) << "slot " << n << " keys must come and go together";
        return type && count;
    }
};

TEST_F(StorageEquipmentTest, UsingATorchLowersItsSlotAndEmptiesItAtZero) {
    Slot(0, EquipType::Torch, 2);
    Storage_::Equipment::DecItem(Kind::Torch, 1);
    EXPECT_EQ(PlayerPrefs::GetInt("CountEquipmentStorage0"), 1);
    EXPECT_EQ(PlayerPrefs::GetInt("EquipmentStorage0"), static_cast<int>(EquipType::Torch));
    Storage_::Equipment::DecItem(Kind::Torch, 1);
    EXPECT_FALSE(Filled(0));
}

// Both slots start at 3 and slot 1 stays empty, so the counts show which slot was picked and that
// a gap between slots does not stop the search.
TEST_F(StorageEquipmentTest, AKindHeldInTwoSlotsLowersTheHigherSlot) {
    Slot(0, EquipType::Lance, 3);
    Slot(2, EquipType::Lance, 3);
    Storage_::Equipment::DecItem(Kind::Lance, 1);
    EXPECT_EQ(PlayerPrefs::GetInt("CountEquipmentStorage0"), 3);
    EXPECT_EQ(PlayerPrefs::GetInt("CountEquipmentStorage2"), 2);
}

// Slot 0 has no keys here; reading its type as 0 would make it look like an axe.
TEST_F(StorageEquipmentTest, ACraftedAxeInNoSlotChangesNoKey) {
    Slot(1, EquipType::Torch, 1);
    Storage_::Equipment::DecItem(Kind::Axe, 1);
    EXPECT_TRUE(Filled(1));
    EXPECT_EQ(PlayerPrefs::GetInt("CountEquipmentStorage1"), 1);
    EXPECT_FALSE(Filled(0));
}

// The capture is opened before DecItem so that it sees the refusal line.
TEST_F(StorageEquipmentTest, AKindWithoutAnEquipmentTypeIsRefusedWithADebugLine) {
    platform::LogCapture log;
    Slot(0, EquipType::Axe, 1);  // Axe is 0, the number a missing key must never be mistaken for
    Storage_::Equipment::DecItem(Kind::Wood, 1);
    EXPECT_TRUE(log.Contains("[EditorLogOnly] Storage_Equipment: Adapter false"));
    EXPECT_TRUE(Filled(0));
}

// The slot number is appended to the new bases just as to the defaults. Taking 3 from 4 also shows
// that the amount is honoured, not just a step of one.
TEST_F(StorageEquipmentTest, TheCampsKeyBasesReplaceTheDefaults) {
    Storage_::Equipment::SetKeys("EquipmentCamp", "CountEquipmentCamp");
    PlayerPrefs::SetInt("EquipmentCamp1", static_cast<int>(EquipType::Bondage));
    PlayerPrefs::SetInt("CountEquipmentCamp1", 4);
    Storage_::Equipment::DecItem(Kind::Bondage, 3);
    EXPECT_EQ(PlayerPrefs::GetInt("CountEquipmentCamp1"), 1);
}

TEST_F(StorageEquipmentTest, OnlyTheEightCarriedKindsHaveAnEquipmentType) {
    struct Case {
        Kind kind;
        int type;  // -1: none
    };
    // These numbers are what the slot keys store, so renumbering the enum would change what an
    // existing save means.
    const Case cases[] = {{Kind::Axe, 0},    {Kind::Antidot, 1}, {Kind::Bondage, 2},   {Kind::Lance, 3},
                          {Kind::Torch, 4},  {Kind::FruitDrink, 5}, {Kind::Harpoon, 6}, {Kind::Snares, 7},
                          {Kind::RawFish, -1}, {Kind::Radio, -1}, {Kind::Branches, -1}};
    for (auto c : cases) {
        // A kind without a type compares as -1, which keeps it apart from Axe at 0.
        auto t = Storage_::Equipment::EquipTypeOf(c.kind);
        EXPECT_EQ(t ? static_cast<int>(*t) : -1, c.type) << PersonResources::Name(c.kind);
    }
}

}  // namespace

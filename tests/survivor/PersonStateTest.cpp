/*
 * Pins down the arithmetic of the survivor's vitals, their boosts and the poison and bleeding
 * flags, together with how these are saved and loaded. Vitals run from 0 to 100; a boost is a
 * separate amount that a gain beyond 100 creates and that a loss uses up first. All of it is
 * static state, so memory and the key store are two copies that a test can make differ on purpose,
 * to see which one a call reads or writes. Loops over case tables call SetUp again for each row
 * where leftovers would matter.
 */
#include <gtest/gtest.h>

#include "platform/Log.h"
#include "platform/PlayerPrefs.h"
#include "survivor/PersonState.h"
#include "SurvivorTestSupport.h"

using platform::PlayerPrefs;

namespace {

// Needs no engine, only a fresh survivor and an empty store. SetUp doubles as the reset between
// table rows, and TearDown runs it again so that neither stored keys nor static values reach the
// next test.
class PersonStateTest : public ::testing::Test {
protected:
    void SetUp() override {
        FreshProcess();
        PlayerPrefs::DeleteAll();
    }
    void TearDown() override { SetUp(); }
    // What the survivor controller loads at its creation.
    static void LoadEverything() {
        // Each vital, flag and boost has a loader of its own; one left out here would keep its
        // value from memory.
        PersonState::LoadHealthState();
        PersonState::LoadHungryState();
        PersonState::LoadDryState();
        PersonState::LoadEnergyState();
        PersonState::LoadPoisonState();
        PersonState::LoadBleedingState();
        PersonState::LoadBoostedEnergyState();
        PersonState::LoadBoostedHealthState();
    }
};

// Brings the health boost to `boost` points on top of full health.
void GiveHealthBoost(int boost) {
    // Health must be full first, so that the whole gain becomes boost. The accepted set also ends
    // any earlier boost, which would otherwise be added to the new points.
    PersonState::SetHealth(PersonState::MaxHealth);
    PersonState::AddHealthWithBoost(boost);
}

// -1 and 101 are the nearest values outside 0 to 100. The boost of 15 serves as a witness: an
// accepted SetHealth ends it, even when the number does not change, so its survival shows that the
// call was ignored.
TEST_F(PersonStateTest, SettersIgnoreValuesOutsideTheirRange) {
    GiveHealthBoost(15);
    for (int bad : {-1, 101}) {
        PersonState::SetHealth(bad);
        PersonState::SetEnergy(bad);
        PersonState::SetHungry(bad);
        PersonState::SetDry(bad);
    }
    EXPECT_EQ(PersonState::GetHealth(), 100);
    EXPECT_TRUE(PersonState::IsHealthBoost) << "an ignored value must not end the boost";
    EXPECT_EQ(PersonState::HealthBoost, 15);
    EXPECT_EQ(PersonState::GetEnergy(), 100);
    EXPECT_EQ(PersonState::GetHungry(), 100);
    EXPECT_EQ(PersonState::GetDry(), 100);
}

TEST_F(PersonStateTest, AcceptedHealthEndsTheBoostAndStoresItsEnd) {
    GiveHealthBoost(15);
    // Puts the active boost into the store first. The zeros read below can then only come from
    // SetHealth, which writes the end of the boost itself without waiting for a save.
    PersonState::SaveBoostedHealthState();
    PersonState::SetHealth(100);
    EXPECT_FALSE(PersonState::IsHealthBoost);
    EXPECT_EQ(PersonState::HealthBoost, 0);
    EXPECT_EQ(PlayerPrefs::GetInt("BoostedHealth", -1), 0);
    EXPECT_EQ(PlayerPrefs::GetInt("BoostedHealthValue", -1), 0);
}

// 90 + 25 is 115, so health stops at 100 and 15 points become boost. 60 + 25 stays below the
// maximum and creates none.
TEST_F(PersonStateTest, GainWithBoostTurnsTheExcessIntoBoostPoints) {
    struct Case {
        int health, gain;
        int health_after;
        bool boosted;
        int boost;
    };
    const Case cases[] = {
        {90, 25, 100, true, 15},
        {60, 25, 85, false, 0},
        {90, 10, 100, true, 0},  // reaching the maximum exactly still arms the boost
    };
    for (const Case& c : cases) {
        SetUp();
        PersonState::SetHealth(c.health);
        PersonState::AddHealthWithBoost(c.gain);
        SCOPED_TRACE(testing::Message() << c.health << " + " << c.gain);
        EXPECT_EQ(PersonState::GetHealth(), c.health_after);
        EXPECT_EQ(PersonState::IsHealthBoost, c.boosted);
        EXPECT_EQ(PersonState::HealthBoost, c.boost);
    }
}

// The boost pays first and only the rest reaches health. A loss of 20 against a boost of 15 leaves
// 5 for health, giving 95; a loss of 30 against 5 leaves 25, more than the 10 health there is, so
// health stops at 0.
TEST_F(PersonStateTest, HealthBoostAbsorbsLossBeforeHealth) {
    struct Case {
        int health, boost, loss;
        int health_after;
        bool boosted;
        int boost_after;
    };
    const Case cases[] = {
        {100, 15, 10, 100, true, 5},
        {100, 15, 15, 100, false, 0},  // an emptied boost ends even with nothing left over
        {100, 15, 20, 95, false, 0},
        {10, 5, 30, 0, false, 0},
    };
    for (const Case& c : cases) {
        SetUp();
        PersonState::SetHealth(c.health);
        // Written straight into the fields, because AddHealthWithBoost creates a boost only at
        // full health and could not produce the row with health 10 and boost 5.
        PersonState::IsHealthBoost = true;
        PersonState::HealthBoost = c.boost;
        // The stored flag starts at 1, so a row whose boost runs out must show that DecHealth
        // wrote 0, and a row whose boost lasts must show that it left the flag alone.
        PlayerPrefs::SetInt("BoostedHealth", 1);
        PersonState::DecHealth(c.loss);
        SCOPED_TRACE(testing::Message() << "health " << c.health << " boost " << c.boost << " loss " << c.loss);
        EXPECT_EQ(PersonState::GetHealth(), c.health_after);
        EXPECT_EQ(PersonState::IsHealthBoost, c.boosted);
        EXPECT_EQ(PersonState::HealthBoost, c.boost_after);
        EXPECT_EQ(PlayerPrefs::GetInt("BoostedHealth", -1), c.boosted ? 1 : 0);
    }
}

// 95 + 25 gives 100 and a boost of 20. The loss of 30 uses those 20 and takes the other 10 from
// stamina, ending at 90.
TEST_F(PersonStateTest, StaminaBoostFollowsTheSameArithmetic) {
    PersonState::SetEnergy(95);
    PersonState::AddEnergyWithBoost(25);
    EXPECT_EQ(PersonState::GetEnergy(), 100);
    EXPECT_EQ(PersonState::EnergyBoost, 20);
    PersonState::DecEnergy(30);
    EXPECT_EQ(PersonState::GetEnergy(), 90);
    EXPECT_FALSE(PersonState::IsEnergyBoost);
    EXPECT_EQ(PlayerPrefs::GetInt("BoostedEnergyValue", -1), 0);
}

TEST_F(PersonStateTest, PlainGainsAndLossesClampAndLeaveBoostsAlone) {
    PersonState::SetHungry(3);
    PersonState::DecHungry(5);
    EXPECT_EQ(PersonState::GetHungry(), 0);
    PersonState::SetDry(90);
    PersonState::AddDry(30);
    EXPECT_EQ(PersonState::GetDry(), 100);
    PersonState::SetEnergy(100);
    PersonState::AddEnergyWithBoost(7);
    PersonState::DecEnergy(50);  // the boost of 7 is emptied; 43 reach the stamina
    // 100 - 43 is 57, and the plain gain brings it to 82.
    PersonState::AddEnergy(25);
    EXPECT_EQ(PersonState::GetEnergy(), 82);
    // 18 points fill the stamina from 82 to 100 and the other 4 become boost. The plain gain that
    // follows finds the bar full and is lost.
    PersonState::AddEnergyWithBoost(18 + 4);
    PersonState::AddEnergy(25);
    EXPECT_EQ(PersonState::GetEnergy(), 100);
    EXPECT_EQ(PersonState::EnergyBoost, 4) << "a plain gain never feeds the boost";
    EXPECT_FALSE(PersonState::IsHealthBoost);
}

// Everything in memory is made bad first, so each good value must come from a loader's default. It
// also shows that the vitals' setters do not write their own keys, since these low numbers would
// otherwise be loaded back.
TEST_F(PersonStateTest, EmptyStoreLoadsAHealthySurvivor) {
    PersonState::SetHealth(3);
    PersonState::SetEnergy(3);
    PersonState::SetDry(3);
    PersonState::SetHungry(3);
    PersonState::AddPoison();
    PersonState::AddBleeding();
    // 3 + 200 leaves a boost of 103, which loading must clear together with its flag.
    PersonState::AddEnergyWithBoost(200);
    LoadEverything();
    EXPECT_EQ(PersonState::GetHealth(), 100);
    EXPECT_EQ(PersonState::GetHungry(), 100);
    EXPECT_EQ(PersonState::GetDry(), 100);
    EXPECT_EQ(PersonState::GetEnergy(), 100);
    EXPECT_FALSE(PersonState::GetPoison());
    EXPECT_FALSE(PersonState::GetBleeding());
    EXPECT_FALSE(PersonState::IsEnergyBoost);
    EXPECT_EQ(PersonState::EnergyBoost, 0);
}

// Only a stored 1 counts as set; 2 and -1 do not, although they are not zero. The row with 1 comes
// first, so the later rows also show that loading clears a flag already set in memory.
TEST_F(PersonStateTest, FlagsLoadAsSetOnlyFromAStoredOne) {
    struct Case {
        int stored;
        bool loaded;
    };
    for (Case c : {Case{1, true}, Case{2, false}, Case{0, false}, Case{-1, false}}) {
        PlayerPrefs::SetInt("PersonState.Poison", c.stored);
        PlayerPrefs::SetInt("PersonState.Bleeding", c.stored);
        PersonState::LoadPoisonState();
        PersonState::LoadBleedingState();
        EXPECT_EQ(PersonState::GetPoison(), c.loaded) << c.stored;
        EXPECT_EQ(PersonState::GetBleeding(), c.loaded) << c.stored;
    }
}

TEST_F(PersonStateTest, SaveAndLoadRoundTripTheWholeSurvivor) {
    PersonState::SetHealth(42);
    PersonState::SetHungry(17);
    PersonState::SetDry(8);
    // Stamina has to be full for all 9 points to become boost.
    PersonState::SetEnergy(100);
    PersonState::AddEnergyWithBoost(9);
    PersonState::AddBleeding();
    PersonState::SaveAllState();
    // Wipes the values in memory, so that what is checked below must have come from the store.
    PersonState::Reset();
    LoadEverything();
    EXPECT_EQ(PersonState::GetHealth(), 42);
    EXPECT_EQ(PersonState::GetHungry(), 17);
    EXPECT_EQ(PersonState::GetDry(), 8);
    EXPECT_EQ(PersonState::GetEnergy(), 100);
    EXPECT_TRUE(PersonState::IsEnergyBoost);
    EXPECT_EQ(PersonState::EnergyBoost, 9);
    EXPECT_TRUE(PersonState::GetBleeding());
    EXPECT_FALSE(PersonState::GetPoison());
    EXPECT_FALSE(PersonState::IsHealthBoost);
}

// The first save stores a boost of 10. The loss of 30 uses it up, and the second save must not
// leave the old flag or points behind, or the next load would bring the boost back.
TEST_F(PersonStateTest, UsedUpBoostStaysEndedAfterARestart) {
    PersonState::SetHealth(100);
    PersonState::AddHealthWithBoost(10);
    PersonState::SaveAllState();
    PersonState::DecHealth(30);  // empties the boost between two saves
    PersonState::SaveAllState();
    PersonState::Reset();
    PersonState::LoadBoostedHealthState();
    EXPECT_FALSE(PersonState::IsHealthBoost);
    EXPECT_EQ(PersonState::HealthBoost, 0);
}

// Thirst is stored under "water" although its methods say Dry. 250 is pulled down to 100 and -7 up
// to 0, each with one warning.
TEST_F(PersonStateTest, DamagedStoredVitalsLoadClampedWithOneLogLine) {
    PlayerPrefs::SetInt("health", 250);
    PlayerPrefs::SetInt("water", -7);
    platform::LogCapture log;
    PersonState::LoadHealthState();
    PersonState::LoadDryState();
    EXPECT_EQ(PersonState::GetHealth(), 100);
    EXPECT_EQ(PersonState::GetDry(), 0);
    EXPECT_EQ(log.Count(platform::LogSeverity::Warning), 2);
}

// A fresh survivor has full vitals, so both gains of 20 turn wholly into boosts. Nothing is saved
// before ClearBoosts, and the default of -1 would reveal a key it had not written.
TEST_F(PersonStateTest, ClearBoostsEndsBothAndWritesAllFourKeys) {
    PersonState::AddHealthWithBoost(20);
    PersonState::AddEnergyWithBoost(20);
    PersonState::ClearBoosts();
    EXPECT_FALSE(PersonState::IsHealthBoost || PersonState::IsEnergyBoost);
    for (const char* key : {"BoostedHealth", "BoostedHealthValue", "BoostedEnergy", "BoostedEnergyValue"})
        EXPECT_EQ(PlayerPrefs::GetInt(key, -1), 0) << key;
}

}  // namespace

namespace {

TEST_F(PersonStateTest, BoostPointsStoredAtTheTopOfTheRangeStayPositiveWithTheVital) {
    PlayerPrefs::SetInt("BoostedHealth", 1);
    PlayerPrefs::SetInt("BoostedHealthValue", 2147483647);
    PersonState::LoadBoostedHealthState();
    PersonState::SetHealth(PersonState::MaxHealth);
    PlayerPrefs::SetInt("BoostedHealth", 1);
    PersonState::LoadBoostedHealthState();
    PersonState::AddHealthWithBoost(1000);
    // What the bars show is the vital plus its boost: it must fit an int.
    long long shown = static_cast<long long>(PersonState::GetHealth()) + PersonState::HealthBoost;
    EXPECT_GT(PersonState::HealthBoost, 0);
    EXPECT_LE(shown, 2147483647LL);
    PersonState::SaveBoostedHealthState();
    EXPECT_GT(PlayerPrefs::GetInt("BoostedHealthValue", -1), 0);
}

}  // namespace

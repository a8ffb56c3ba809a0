// The services pay and charge the player only through the account the survivor fills: with it the
// shop and the videos move the survivor's state, without it nothing of the survivor changes.
#include "services/PlayerAccount.h"

#include <gtest/gtest.h>

#include "ServicesTestSupport.h"
#include "services/RewardedPlacement.h"
#include "services/ShopItems.h"

using servicestest::ServicesTest;
using Kind = PersonResources::AvailibleResources;

namespace {

class PlayerAccountTest : public ServicesTest {
protected:
    static int Crystals() { return PersonResources::GetResource(Kind::Crystals); }
    // Writes to the survivor's classes directly and not through PlayerAccount, so it still works
    // while the account's hooks are empty. It sets no boosts; a caller that needs them at zero
    // resets PersonState first.
    static void Hold(int crystals, int energy, int health) {
        PersonResources::SetResource(Kind::Crystals, crystals);
        PersonState::SetEnergy(energy);
        PersonState::SetHealth(health);
    }
};

TEST_F(PlayerAccountTest, TheShopsConfirmSpendsTenCrystalsOnTheChosenEntry) {
    // A row holds the state before and after one purchase. The price is 10 and a pack adds 25: 12
    // crystals and 90 energy leave 2 crystals, and the 115 splits into 100 energy and a boost of
    // 15.
    struct Case {
        ShopItems::Entry entry;
        int crystals, energy, health;
        int crystalsAfter, energyAfter, healthAfter, energyBoost, healthBoost;
    };
    // What passes the maximum of 100 becomes a boost.
    const Case cases[] = {
        {ShopItems::Entry::Energy, 12, 90, 60, 2, 100, 60, 15, 0},
        {ShopItems::Entry::Energy, 10, 50, 60, 0, 75, 60, 0, 0},
        {ShopItems::Entry::Health, 10, 90, 60, 0, 90, 85, 0, 0},
        {ShopItems::Entry::Health, 30, 90, 80, 20, 90, 100, 0, 5},
        {ShopItems::Entry::Energy, 9, 90, 60, 9, 90, 60, 0, 0},  // short of the price: nothing
        {ShopItems::Entry::Health, 9, 90, 60, 9, 90, 60, 0, 0},
    };
    auto* shop = platform::SceneLoader::BuildObject({{"name", "Shop"}, {"components", {{{"type", "ShopItems"}}}}},
                                                    nullptr, "test")
                     ->GetComponent<ShopItems>();
    for (const Case& c : cases) {
        // The boosts are static, so the 15 left by the first row would otherwise reach the second,
        // which expects 0.
        PersonState::Reset();
        Hold(c.crystals, c.energy, c.health);
        // Confirm takes no argument and buys what was selected last. The shop object is shared by
        // the rows, so the choice is made anew on every pass.
        c.entry == ShopItems::Entry::Energy ? shop->SelectEnergy() : shop->SelectHealth();
        shop->Confirm();
        SCOPED_TRACE(testing::Message() << "entry " << static_cast<int>(c.entry) << ", " << c.crystals << " crystals");
        EXPECT_EQ(Crystals(), c.crystalsAfter);
        EXPECT_EQ(PersonState::GetEnergy(), c.energyAfter);
        EXPECT_EQ(PersonState::GetHealth(), c.healthAfter);
        EXPECT_EQ(PersonState::EnergyBoost, c.energyBoost);
        EXPECT_EQ(PersonState::HealthBoost, c.healthBoost);
    }
}

TEST_F(PlayerAccountTest, WithoutTheSurvivorAPurchaseIsRefusedAndAVideosRewardDropped) {
    // The hooks are static; this copy puts them back once the calls under test are done.
    const PlayerAccount::Hooks filled = PlayerAccount::hooks;
    PlayerAccount::hooks = {};
    // Fifty crystals cover both purchases at 10 apiece, so an unchanged balance cannot come from a
    // lack of crystals.
    Hold(50, 40, 30);
    ShopItems::BuyEnergy();
    ShopItems::BuyHealthPack();
    for (int placement : {1, 2, 6}) RewardedPlacement::Grant(placement);
    PlayerAccount::hooks = filled;

    EXPECT_EQ(Crystals(), 50);
    EXPECT_EQ(PersonState::GetEnergy(), 40);
    EXPECT_EQ(PersonState::GetHealth(), 30);
    EXPECT_FALSE(ComaState::SpeedUp);
    EXPECT_TRUE(Events().empty()) << "nothing bought, nothing reported";
}

}  // namespace

/*
 * Maps a placement number to its analytics names and to the reward it pays. Find supplies the
 * names, and Grant pays through PlayerAccount or through a hook another subsystem has filled.
 * Grant does not ask whether a video was watched; UnityAds calls it only after completion.
 */
#include "services/RewardedPlacement.h"

#include <array>

#include "platform/Log.h"
#include "platform/PlayerPrefs.h"
#include "platform/SceneManager.h"
#include "platform/Time.h"
#include "services/PlayerAccount.h"
#include "services/UnityAds.h"

RewardedPlacement::Hooks RewardedPlacement::hooks;

namespace {

// The finish names differ from the show names ("WoldHide", "BuildeBoost", "Crystls_forADS",
// "Booster_forADS"): the analytics history is keyed on them as they are.
constexpr std::array<RewardedPlacement::Row, 9> Rows{{
    {1, "RecoverTime_ForADS", "RecoverTime", true},
    {2, "Energy_ForADS", "EnergyTime", false},
    {3, "BuildingSpeedUp_ForADS", "BuildeBoost", true},
    {4, "WolfHide_ForADS", "WoldHide", true},
    {5, "MoreContainer_ForADS", "MoreContainer", false},
    {6, "Crystals_ForADS", "Crystls_forADS", false},
    {7, "DoubleBag_ForADS", "DoubleBag", false},
    {8, "GetStep_ForADS", "MoreStep", false},
    {9, "Booster_ForADS", "Booster_forADS", true},
}};

constexpr const char* HomeScene = "Home";

}  // namespace

const RewardedPlacement::Row* RewardedPlacement::Find(int index) {
    if (index < First || index > Last) return nullptr;
    // Relies on the rows staying in order without gaps: placement 4 reads element 3. The array's
    // operator[] has no bounds check of its own, so the range test above is needed.
    return &Rows[static_cast<size_t>(index - First)];
}

void RewardedPlacement::Grant(int index) {
    switch (index) {
        case 1:
            PlayerAccount::SpeedUpComa(ComaSpeedUpSeconds);
            break;
        case 2:
            // A maximum of 100 pays 25.
            PlayerAccount::AddStamina(PlayerAccount::MaxStamina() / EnergyShareDivisor);
            break;
        case 3:
            // The building is read when the video pays, not when it was requested, so TypeOfBuild
            // must keep its value until then.
            if (hooks.addBuildingTime) hooks.addBuildingTime(UnityAds::TypeOfBuild, BuildingSeconds);
            break;
        case 4:
            // Banked before the load, because the hook acts on the active scene and Home replaces
            // it.
            if (hooks.bankBackpack) hooks.bankBackpack();
            platform::SceneManager::LoadScene(HomeScene);
            break;
        case 5:
            if (hooks.extraChest) hooks.extraChest();
            break;
        case 6:
            PlayerAccount::AddCrystals(Crystals);
            break;
        case 7:
            if (hooks.bankBackpack) hooks.bankBackpack();
            if (hooks.bankGoals) hooks.bankGoals();
            // Normal speed is restored before leaving, so a time scale changed during the level is
            // not carried into Home.
            platform::Time::SetTimeScale(1);
            platform::SceneManager::LoadScene(HomeScene);
            break;
        case 8:
            if (hooks.extraMoves) hooks.extraMoves(ExtraMoves);
            platform::Time::SetTimeScale(1);
            break;
        default:
            // Placement 9 pays through the camp's own completion callback (UnityAds::ShowAd).
            break;
    }
}

void RewardedPlacement::Reset() { hooks.extraChest = nullptr; }

/*
 * Install hands plain static functions to the rewarded placement hooks. The two bank functions
 * look up their object at call time, so one registration serves whichever level is open when the
 * reward arrives.
 */
#include "level/LevelRewards.h"

#include "level/UIBackPack.h"
#include "level/conditions/UIConditions.h"
#include "level/panels/UIPreEndPanel.h"
#include "platform/Engine.h"
#include "services/RewardedPlacement.h"

void LevelRewards::BankBackpack() {
    if (auto* backpack = platform::FindObjectOfType<UIBackPack>()) backpack->ExtractAllResources();
}

void LevelRewards::BankGoals() {
    if (auto* display = platform::FindObjectOfType<UIConditions>()) display->ExtractAllResources();
}

void LevelRewards::Install() {
    RewardedPlacement::hooks.bankBackpack = &LevelRewards::BankBackpack;
    RewardedPlacement::hooks.bankGoals = &LevelRewards::BankGoals;
    RewardedPlacement::hooks.extraMoves = &UIPreEndPanel::GrantExtraMoves;
}

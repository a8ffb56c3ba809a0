/*
 * Adds the stamina grant to the base panel, which has already taken the crystals when it calls
 * PostAction.
 */
#include "level/panels/UIEnergyConditionPanel.h"

#include "platform/Fields.h"
#include "survivor/PersonState.h"

void UIEnergyConditionPanel::Deserialize(const platform::Fields& f) {
    UIEnergyOrCrystalsPanel::Deserialize(f);
    f.Get("EnergyValue", EnergyValue);
}

void UIEnergyConditionPanel::PostAction() { PersonState::AddEnergy(EnergyValue); }

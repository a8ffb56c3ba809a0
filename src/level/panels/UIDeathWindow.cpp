/*
 * Chooses between two contents each time the window is enabled, by asking FightLost.
 */
#include "level/panels/UIDeathWindow.h"

#include "level/conditions/GameOverCondition_Damage.h"
#include "platform/Engine.h"
#include "platform/Fields.h"
#include "survivor/PersonState.h"

void UIDeathWindow::Deserialize(const platform::Fields& f) {
    f.Get("Offer", Offer);
    f.Get("Death", Death);
}

// Health of exactly 0 already counts as lost; otherwise one damage condition with its flag set is
// enough.
bool UIDeathWindow::FightLost() {
    if (PersonState::GetHealth() <= 0) return true;
    for (auto* hit : platform::FindObjectsOfType<GameOverCondition_Damage>())
        if (hit->damaged) return true;
    return false;
}

void UIDeathWindow::OnEnable() {
    bool lost = FightLost();
    if (auto* o = Offer.get()) o->SetActive(!lost);
    if (auto* o = Death.get()) o->SetActive(lost);
}

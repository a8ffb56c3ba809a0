/*
 * Turns the base panel's grant into extra moves. Declining, paying and the static grant all set
 * GameSystem::CalledPre, which marks the offer as used.
 */
#include "level/panels/UIPreEndPanel.h"

#include "level/conditions/GameOverCondition_Move.h"
#include "level/GameSystem.h"
#include "platform/Engine.h"
#include "platform/Fields.h"
#include "platform/Log.h"
#include "platform/Time.h"

UIPreEndPanel::UIPreEndPanel() { Expose("Decline", &UIPreEndPanel::Decline); }

void UIPreEndPanel::Decline() {
    // Set before hiding, so the offer is already marked as used when the window disappears.
    GameSystem::CalledPre = true;
    gameObject().SetActive(false);
}

void UIPreEndPanel::Deserialize(const platform::Fields& f) {
    UIEnergyOrCrystalsPanel::Deserialize(f);
    f.Get("OverCondition", OverCondition);
    f.Get("PostEndPanel", PostEndPanel);
}

// Static, so it has no OverCondition to consult and searches the scene; it leaves the time scale
// alone.
void UIPreEndPanel::GrantExtraMoves(int moves) {
    if (auto* limit = platform::FindObjectOfType<GameOverCondition_Move>()) limit->_move += moves;
    GameSystem::CalledPre = true;
}

void UIPreEndPanel::PostAction() {
    auto* limit = OverCondition ? OverCondition->GetComponent<GameOverCondition_Move>()
                                : platform::FindObjectOfType<GameOverCondition_Move>();
    // Added to what is there, not assigned: 0 becomes 5. Without a limit the offer is still used
    // up.
    if (limit) limit->_move += ExtraMoves;
    GameSystem::CalledPre = true;
    platform::Log::Info(std::string("PostAction CalledPre ") + (GameSystem::CalledPre ? "True" : "False"));
    platform::Time::SetTimeScale(1);
}

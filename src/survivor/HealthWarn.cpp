#include "survivor/HealthWarn.h"

#include "platform/anim/Animator.h"
#include "survivor/PersonState.h"

void HealthWarn::Update() {
    auto* animator = GetComponent<platform::Animator>();
    if (!animator) return;
    bool alarm = PersonState::GetBleeding() || PersonState::GetPoison() || PersonState::GetZero();
    animator->SetBool("Bleeding", alarm);
    if (animator->GetBool("isPlayingUse")) return;
    const char* state = alarm ? "BarRedLineAnim" : "idle";
    // Playing the state again every frame would restart it; only a change of state is played.
    if (animator->HasState(state) && !animator->IsInState(state)) animator->Play(state);
}

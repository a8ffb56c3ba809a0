/*
 * Health of zero or below disables the button; an object without one is left alone.
 */
#include "level/HealthDisabler.h"

#include "platform/ui/Button.h"
#include "survivor/PersonState.h"

void HealthDisabler::Start() {
    if (PersonState::GetHealth() > 0) return;
    if (auto* b = GetComponent<platform::Button>()) b->SetInteractable(false);
}

/*
 * Checks the crystals once, in Start: 19 disable the button, while 20 leave its state as it was.
 */
#include "shell/DisablerButton.h"

#include "platform/GameObject.h"
#include "platform/ui/Button.h"
#include "survivor/PersonResources.h"

void DisablerButton::Start() {
    if (PersonResources::GetResource(PersonResources::AvailibleResources::Crystals) >= MinimumCrystals) return;
    if (auto* button = GetComponent<platform::Button>()) button->SetInteractable(false);
}

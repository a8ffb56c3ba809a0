/*
 * Copies the inverse of ComaState::SpeedUp to a button every frame, so whoever starts a speed-up
 * need not notify it.
 */
#include "survivor/ComaSpeedUpDisabler.h"

#include "platform/Fields.h"
#include "platform/ui/Button.h"
#include "survivor/ComaState.h"

void ComaSpeedUpDisabler::Deserialize(const platform::Fields& fields) { fields.Get("BtnComa", BtnComa); }

void ComaSpeedUpDisabler::Update() {
    if (auto* button = BtnComa.get()) button->SetInteractable(!ComaState::SpeedUp);
}

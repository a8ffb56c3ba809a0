/*
 * Compares the beach tutorial's shared step with PaidFromStep each frame and makes the button
 * pressable only from that step on.
 */
#include "tutorials/UnavailinleInTutor.h"

#include "platform/Fields.h"
#include "platform/ui/Button.h"
#include "tutorials/TutorialConstructorSea.h"

void UnavailinleInTutor::Deserialize(const platform::Fields& f) { f.Get("btn", btn); }

void UnavailinleInTutor::Update() {
    if (auto* b = btn.get()) b->SetInteractable(TutorialConstructorSea::Step >= TutorialConstructorSea::PaidFromStep);
}

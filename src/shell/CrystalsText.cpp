/*
 * Polls the crystal count but rewrites the label only when it differs from the last one seen.
 */
#include "shell/CrystalsText.h"

#include <string>

#include "platform/GameObject.h"
#include "platform/ui/Text.h"
#include "survivor/PersonResources.h"

void CrystalsText::Update() {
    int crystals = PersonResources::GetResource(PersonResources::AvailibleResources::Crystals);
    if (crystals == shown_) return;
    // The initial -1 makes even a count of 0 appear.
    shown_ = crystals;
    if (auto* text = GetComponent<platform::Text>()) text->SetText(std::to_string(crystals));
}

/*
 * Recomputes every frame whether the four use buttons can be pressed, from the coma flag, the leaf
 * stock and the survivor's conditions. It only reads that state, and a button that is not set is
 * skipped.
 */
#include "shell/UseButtons.h"

#include "platform/Fields.h"
#include "platform/GameObject.h"
#include "platform/ui/Button.h"
#include "survivor/ComaCounter.h"
#include "survivor/PersonResources.h"
#include "survivor/PersonState.h"

using Kind = PersonResources::AvailibleResources;

namespace {

void Usable(platform::GameObject* object, bool on) {
    if (!object) return;
    if (auto* button = object->GetComponent<platform::Button>()) button->SetInteractable(on);
}

}  // namespace

void UseButtons::Deserialize(const platform::Fields& f) {
    f.Get("Water", Water);
    f.Get("Food", Food);
    f.Get("PoisonLeafs", PoisonLeafs);
    f.Get("HealLeafs", HealLeafs);
}

void UseButtons::Update() {
    Usable(Water.get(), !ComaCounter::IsComa);
    Usable(Food.get(), !ComaCounter::IsComa);
    // Stock and condition must both hold: four leaves while poisoned, or five without poison,
    // leave the button off. The healing leaves work the same way with bleeding.
    Usable(PoisonLeafs.get(), PersonResources::GetResource(Kind::LeafPoison) >= LeavesPerUse && PersonState::GetPoison());
    Usable(HealLeafs.get(), PersonResources::GetResource(Kind::LeafHeal) >= LeavesPerUse && PersonState::GetBleeding());
}

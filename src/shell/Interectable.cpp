/*
 * Goes through panel to its Touch and raises the interactible flag; without a panel or a Touch the
 * call does nothing.
 */
#include "shell/Interectable.h"

#include "platform/Fields.h"
#include "platform/GameObject.h"
#include "shell/Touch.h"

void Interectable::Deserialize(const platform::Fields& f) { f.Get("panel", panel); }

Interectable::Interectable() { Expose("SetInteractable", &Interectable::SetInteractable); }

void Interectable::SetInteractable() {
    if (!panel) return;
    if (auto* touch = panel->GetComponent<Touch>()) touch->interactible = true;
}

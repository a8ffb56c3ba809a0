/*
 * Sets the global time scale back to 1, which undoes ClawLauncher's slowdown, and hides the panel
 * if one is assigned.
 */
#include "level/ClawDisabler.h"

#include "platform/Fields.h"
#include "platform/Time.h"

ClawDisabler::ClawDisabler() { Expose("DisClaws", &ClawDisabler::DisClaws); }

void ClawDisabler::Deserialize(const platform::Fields& f) { f.Get("clawPanel", clawPanel); }

void ClawDisabler::DisClaws() {
    platform::Time::SetTimeScale(1);
    if (auto* p = clawPanel.get()) p->SetActive(false);
}

/*
 * Keeps the toggle in step with one stored string: "0", or nothing stored, means allowed and shows
 * the toggle on; "1" shows it off.
 */
#include "services/PersonolizedAdsCheck.h"

#include "platform/Fields.h"
#include "platform/GameObject.h"
#include "platform/PlayerPrefs.h"
#include "platform/ui/Toggle.h"

void PersonolizedAdsCheck::Deserialize(const platform::Fields& f) { f.Get("CheckBox", CheckBox); }

PersonolizedAdsCheck::PersonolizedAdsCheck() { Expose("Change", &PersonolizedAdsCheck::Change); }

// Set without notifying, so that merely showing the window cannot trigger a change handler and
// flip the stored wish.
void PersonolizedAdsCheck::OnEnable() {
    if (!CheckBox) return;
    if (auto* toggle = CheckBox->GetComponent<platform::Toggle>())
        toggle->SetIsOnWithoutNotify(platform::PlayerPrefs::GetString(NonPersonKey, "0") == "0");
}

// Flips the stored value without reading the toggle, so it must run exactly once per switch.
void PersonolizedAdsCheck::Change() {
    bool allowed = platform::PlayerPrefs::GetString(NonPersonKey, "0") == "0";
    platform::PlayerPrefs::SetString(NonPersonKey, allowed ? "1" : "0");
}

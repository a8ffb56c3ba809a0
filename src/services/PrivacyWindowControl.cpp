/*
 * Activates the wired window once, in Start; an unset reference leaves the scene unchanged.
 */
#include "services/PrivacyWindowControl.h"

#include "platform/Fields.h"
#include "platform/GameObject.h"

void PrivacyWindowControl::Deserialize(const platform::Fields& f) { f.Get("PrivacyWindow", PrivacyWindow); }

void PrivacyWindowControl::Start() {
    if (PrivacyWindow) PrivacyWindow->SetActive(true);
}

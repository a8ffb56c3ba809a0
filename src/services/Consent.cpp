/*
 * Reads the privacy choice from two PlayerPrefs flags, each of which counts as set only when it
 * equals 1.
 */
#include "services/Consent.h"

#include "platform/PlayerPrefs.h"
#include "services/PrivacyPolicyApplyWindow.h"

bool Consent::Declined() { return platform::PlayerPrefs::GetInt(PrivacyPolicyApplyWindow::PrefsKeyCancel, 0) == 1; }

// A stored decline wins even when the other flag is also 1; with neither flag stored, both
// functions return false.
bool Consent::Accepted() {
    return !Declined() && platform::PlayerPrefs::GetInt(PrivacyPolicyApplyWindow::PrefsKeyAppear, 0) == 1;
}

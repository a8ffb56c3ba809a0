/*
 * Shows a panel once per stored flag and holds game time at 0 until it is closed.
 */
#include "survivor/BleedOrPoisonPanel.h"

#include "platform/GameObject.h"
#include "platform/PlayerPrefs.h"
#include "platform/Time.h"

BleedOrPoisonPanel::BleedOrPoisonPanel() {
    Expose("Appear", &BleedOrPoisonPanel::Appear);
    Expose("Close", &BleedOrPoisonPanel::Close);
}

void BleedOrPoisonPanel::Appear() {
    if (platform::PlayerPrefs::GetInt(AppearKey, 0) != 0) return;
    gameObject().SetActive(true);
    // Set on showing, so a panel that is never closed still counts as shown.
    platform::PlayerPrefs::SetInt(AppearKey, 1);
    platform::Time::SetTimeScale(0);
}

void BleedOrPoisonPanel::Close() {
    gameObject().SetActive(false);
    platform::Time::SetTimeScale(1);
}

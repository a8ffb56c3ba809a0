/*
 * Runs the rating prompt as button handlers that show or hide the panel's own object. One stored
 * flag links them: AppearPanel shows the panel only while the flag is 1, Yes and No set it to 0,
 * and Later leaves it alone.
 */
#include "services/RatePanel.h"

#include "platform/Device.h"
#include "platform/GameObject.h"
#include "platform/PlayerPrefs.h"
#include "platform/SceneManager.h"
#include "platform/Settings.h"
#include "services/FirebaseSendAnalytics.h"

namespace {

void Report(const char* button) { FirebaseSendAnalytics::SendButtonEvent(platform::SceneManager::ActiveSceneName(), button); }

}  // namespace

RatePanel::RatePanel() {
    Expose("AppearPanel", &RatePanel::AppearPanel);
    Expose("AppearFromStart", &RatePanel::AppearFromStart);
    Expose("Yes", &RatePanel::Yes);
    Expose("Later", &RatePanel::Later);
    Expose("No", &RatePanel::No);
    Expose("ClosePanel", &RatePanel::ClosePanel);
}

void RatePanel::AppearPanel() {
    // A missing flag reads as 0, so the prompt stays hidden until a 1 has been stored.
    if (platform::PlayerPrefs::GetInt(AllowAppearKey, 0) == 1) gameObject().SetActive(true);
}

// Does not look at the flag, so it opens the panel even after the player has rated or declined.
void RatePanel::AppearFromStart() {
    Report("Show_RateWindow");
    gameObject().SetActive(true);
}

void RatePanel::Yes() {
    Report("Rate_RateWindow");
    platform::PlayerPrefs::SetInt(AllowAppearKey, 0);
    // Nothing is put between the two parts, so the setting must end exactly where the identifier
    // begins.
    platform::Device::OpenURL(platform::Settings::Get("store.pageBase") + platform::Device::Identifier());
    gameObject().SetActive(false);
}

void RatePanel::Later() {
    Report("Later_RateWindow");
    gameObject().SetActive(false);
}

void RatePanel::No() {
    Report("Close_RateWindow");
    platform::PlayerPrefs::SetInt(AllowAppearKey, 0);
    gameObject().SetActive(false);
}

void RatePanel::ClosePanel() { gameObject().SetActive(false); }

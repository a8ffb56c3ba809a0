/*
 * Requests the icon offer and then creates the icon, lending itself as the component whose
 * coroutine runs the request.
 */
#include "services/IconScript.h"

#include "platform/Settings.h"
#include "services/OmbrixAdsIcon.h"

std::string IconScript::OmbrixID() { return platform::Settings::Get(IconKeySetting); }

void IconScript::Start() {
    RequestOmbrixAds();
    OmbrixAdsIcon::Show();
}

void IconScript::RequestOmbrixAds() { OmbrixAdsIcon::LoadAd(OmbrixID(), *this); }

/*
 * Offers ways to shorten a coma and reports the window's use to analytics. Ads starts a video,
 * while Crystals pays and hands the new limit to ComaCounter through its static fields, or opens
 * the store when the balance is too low.
 */
#include "survivor/comaWindow.h"

#include "platform/Fields.h"
#include "platform/GameObject.h"
#include "platform/SceneManager.h"
#include "services/FirebaseSendAnalytics.h"
#include "services/UnityAds.h"
#include "survivor/ComaCounter.h"
#include "survivor/PersonResources.h"

using Kind = PersonResources::AvailibleResources;

comaWindow::comaWindow() {
    Expose("windowAppear", &comaWindow::windowAppear);
    Expose("windowClose", &comaWindow::windowClose);
    Expose("Ok", &comaWindow::Ok);
    Expose("Ads", &comaWindow::Ads);
    Expose("Crystals", &comaWindow::Crystals);
}

void comaWindow::Deserialize(const platform::Fields& fields) {
    fields.Get("VideoOffer", VideoOffer);
    fields.Get("Store", Store);
}

void comaWindow::windowAppear() {
    gameObject().SetActive(true);
    FirebaseSendAnalytics::SendButtonEvent(platform::SceneManager::ActiveSceneName(), "Open_ComaWindow");
}

void comaWindow::windowClose() {
    gameObject().SetActive(false);
    FirebaseSendAnalytics::SendButtonEvent(platform::SceneManager::ActiveSceneName(), "Close_ComaWindow");
}

void comaWindow::Ads() {
    auto* offer = VideoOffer.get();
    // With the offer missing or hidden, the press does nothing and the window stays open.
    if (!offer || !offer->activeInHierarchy()) return;
    gameObject().SetActive(false);
    FirebaseSendAnalytics::SendButtonEvent(platform::SceneManager::ActiveSceneName(), "Open_ComaWindow");
    UnityAds::ShowAd(VideoPlacement);
}

void comaWindow::Crystals() {
    // Exactly 20 crystals are enough and leave 0.
    if (PersonResources::GetResource(Kind::Crystals) >= CrystalPrice) {
        PersonResources::DecResource(Kind::Crystals, CrystalPrice);
        // The limit counts from the present clock value: at 600 seconds it becomes 4200.
        ComaCounter::SpeedLimit = ComaCounter::_Timer + CrystalSpeedUpSeconds;
        ComaCounter::SpeedUp = true;
        // Hidden directly instead of through windowClose, so a purchase logs no Close_ComaWindow
        // event.
        gameObject().SetActive(false);
        FirebaseSendAnalytics::SendContentEvent("UnconsciousTimeLose_ForCrystals", 1);
        return;
    }
    if (auto* store = Store.get()) store->SetActive(true);
}

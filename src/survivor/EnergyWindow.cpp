/*
 * Opens and closes a window and handles its two offers of stamina. OnEnable switches the object
 * off again while the tutorial is too early, however it was activated. Crystals takes the price
 * from PersonResources and credits PersonState directly, whereas Ads only requests a video and
 * grants nothing itself.
 */
#include "survivor/EnergyWindow.h"

#include "platform/Device.h"
#include "platform/Fields.h"
#include "platform/GameObject.h"
#include "platform/SceneManager.h"
#include "services/FirebaseSendAnalytics.h"
#include "services/UnityAds.h"
#include "survivor/PersonResources.h"
#include "survivor/PersonState.h"
#include "survivor/TutorialGate.h"

using Kind = PersonResources::AvailibleResources;

EnergyWindow::EnergyWindow() {
    Expose("windowAppear", &EnergyWindow::windowAppear);
    Expose("windowClose", &EnergyWindow::windowClose);
    Expose("Ok", &EnergyWindow::Ok);
    Expose("Ads", &EnergyWindow::Ads);
    Expose("Crystals", &EnergyWindow::Crystals);
}

void EnergyWindow::Deserialize(const platform::Fields& fields) { fields.Get("Store", Store); }

void EnergyWindow::OnEnable() {
    if (TutorialGate::MainStep() < FirstTutorialStep) gameObject().SetActive(false);
}

void EnergyWindow::windowAppear() {
    gameObject().SetActive(true);
    FirebaseSendAnalytics::SendButtonEvent(platform::SceneManager::ActiveSceneName(), "Open_EnergyWindow");
}

void EnergyWindow::windowClose() {
    FirebaseSendAnalytics::SendButtonEvent(platform::SceneManager::ActiveSceneName(), "Close_EnergyWindow");
    gameObject().SetActive(false);
}

void EnergyWindow::Ads() {
    gameObject().SetActive(false);
    UnityAds::ShowAd(VideoPlacement);
}

void EnergyWindow::Crystals() {
    if (PersonResources::GetResource(Kind::Crystals) >= CrystalPrice) {
        // Tested before paying, so a survivor at full stamina loses no crystals.
        if (PersonState::GetEnergy() == PersonState::MaxEnergy) return;
        gameObject().SetActive(false);
        // DecResource gives no result and ignores a spend above the stock; the price test above is
        // what keeps the grant from being free.
        PersonResources::DecResource(Kind::Crystals, CrystalPrice);
        PersonState::AddEnergy(PersonState::MaxEnergy / EnergyShareDivisor);
        FirebaseSendAnalytics::SendContentEvent("GetEnergy_ForCrystals", 1);
        return;
    }
    // Reached with 9 crystals or fewer, whatever the stamina.
    if (auto* store = Store.get()) store->SetActive(true);
}

bool EnergyWindow::CheckInternetConnection() {
    auto reach = platform::Device::Reachability();
    // Only these two values count as connected; every other one gives false.
    return reach == platform::NetworkReachability::ReachableViaCarrier ||
           reach == platform::NetworkReachability::ReachableViaLocalArea;
}

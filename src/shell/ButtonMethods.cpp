#include "shell/ButtonMethods.h"

#include "platform/Device.h"
#include "platform/Fields.h"
#include "services/AndroidProjectConfig.h"
#include "services/ManagerNotify.h"
#include "services/UnityAds.h"

void ButtonMethods::Deserialize(const platform::Fields& f) {
    std::string asset;
    f.Get("Android", asset);
    if (!asset.empty()) Android = AndroidProjectConfig::Find(asset);
}

void ButtonMethods::Awake() {
    Expose("ChangeSceneButton", &ButtonMethods::ChangeSceneButton);
    Expose("ShowAdButton", &ButtonMethods::ShowAdButton);
    Expose("ButtonPush", &ButtonMethods::ButtonPush);
    Expose("UrlTransit", &ButtonMethods::UrlTransit);
    Expose("MoreGames", &ButtonMethods::MoreGames);
}

void ButtonMethods::ChangeSceneButton(const std::string& scene) {
    // The overlay goes at the scene root so that it covers every canvas of the scene.
    StartCoroutine(loader_.Run(scene, nullptr));
}

void ButtonMethods::ShowAdButton(int placement) { UnityAds::ShowAd(placement); }

void ButtonMethods::ButtonPush() { ManagerNotify::BuildPostNotifiaction(TestPushSeconds, TestPushText); }

void ButtonMethods::UrlTransit(const std::string& address) { platform::Device::OpenURL(address); }

void ButtonMethods::MoreGames() {
    if (!Android || !Android->Android.KeyData) return;
    platform::Device::OpenURL(Android->Android.KeyData->Key.AccountUrl);
}

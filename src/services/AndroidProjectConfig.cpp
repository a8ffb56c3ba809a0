/*
 * Builds the Android configuration from the settings on first request and hands out the same
 * shared, read-only object until Reset.
 */
#include "services/AndroidProjectConfig.h"

#include "platform/Log.h"
#include "platform/Settings.h"

using platform::Settings;

namespace {

// Returned by reference, so Find can fill the one static pointer and Reset can clear it.
std::shared_ptr<const AndroidProjectConfig>& Built() {
    static std::shared_ptr<const AndroidProjectConfig> asset;
    return asset;
}

}  // namespace

std::shared_ptr<const AndroidProjectConfig> AndroidProjectConfig::Find(std::string_view assetName) {
    if (assetName != AssetName) {
        platform::Log::Error("AndroidProjectConfig: no configuration asset named \"" + std::string(assetName) + "\"");
        return nullptr;
    }
    if (!Built()) Built() = FromSettings();
    return Built();
}

std::shared_ptr<AndroidProjectConfig> AndroidProjectConfig::FromSettings() {
    auto config = std::make_shared<AndroidProjectConfig>();
    config->LoadGeneral();
    // Filled through a writable pointer first, since the record holds it as const.
    auto key = std::make_shared<::KeyData>();
    key->Key.AccountUrl = Settings::Get("store.accountUrl");
    config->Android.KeyData = key;
    config->Android.EnableOmbrix = Settings::GetBool("promo.enabled", true);
    config->Android.OmbrixId = Settings::Get("promo.offerKey");
    config->Android.EnableServices = Settings::GetBool("services.enabled");
    config->Android.PlayServicesId = Settings::Get("services.playId");
    return config;
}

// Holders of the old asset keep it alive through their shared pointers; the next Find builds a new
// one.
void AndroidProjectConfig::Reset() { Built() = nullptr; }

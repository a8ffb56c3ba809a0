/*
 * Copies the application identity, ad identifiers and paths from the build settings into General,
 * one setting per field. Nothing is checked here, and a second call overwrites every field.
 */
#include "services/ProjectConfig.h"

#include "platform/Settings.h"

using platform::Settings;

void ProjectConfig::LoadGeneral() {
    General.CompanyName = Settings::Get("app.companyName");
    General.ProdutName = Settings::Get("app.productName");
    General.BundleIdentifier = Settings::Get("app.bundleIdentifier");
    General.Version = Settings::Get("app.version");
    General.BundleVersionCode = Settings::GetInt("app.bundleVersionCode");
    General.AdmobAppId = Settings::Get("ads.admobAppId");
    General.Intersitial = Settings::Get("ads.interstitialUnitId");
    General.Banner = Settings::Get("ads.bannerUnitId");
    General.Rewarded = Settings::Get("ads.rewardedUnitId");
    // Key and field names differ here: the fallback network's game id lands in UnityAppId, the
    // name under which UnityAds::Awake reads it.
    General.UnityAppId = Settings::Get("ads.fallbackGameId");
    General.IntersitialTag = Settings::Get("ads.fallbackInterstitialTag");
    General.RewardedTag = Settings::Get("ads.fallbackRewardedTag");
    General.TextPath = Settings::Get("app.privacyTextPath");
    General.LocalizatorPath = Settings::Get("app.localizatorPath");
}

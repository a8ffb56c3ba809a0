#include "services/ServicesRegistry.h"

#include <string>
#include <vector>

#include "platform/ComponentRegistry.h"
#include "platform/ProcessState.h"
#include "platform/ScriptDriver.h"
#include "platform/sdk/AnalyticsSdk.h"
#include "platform/sdk/RewardedVideoAd.h"
#include "platform/sdk/VideoAdvertisement.h"
#include "platform/sdk/VideoStandIn.h"
#include "services/ADS.h"
#include "services/AdsButtons.h"
#include "services/AndroidProjectConfig.h"
#include "services/CommitPanel.h"
#include "services/ConsentAcceptButton.h"
#include "services/DisableAdsButtons.h"
#include "services/HideIOSButton.h"
#include "services/IconScript.h"
#include "services/ManagerNotify.h"
#include "services/OmbrixAds.h"
#include "services/OmbrixAdsIcon.h"
#include "services/OmbrixAdsScheduler.h"
#include "services/OmbrixAdsSchedulerIcon.h"
#include "services/PersonolizedAdsCheck.h"
#include "services/PrivacyPolicyApplyWindow.h"
#include "services/PrivacyPolicyLookWindow.h"
#include "services/PrivacyWindowControl.h"
#include "services/RatePanel.h"
#include "services/RewardedPlacement.h"
#include "services/ShopItems.h"
#include "services/UnityAds.h"
#include "services/higlightBtns.h"

using platform::ScriptDriver;

namespace {

constexpr const char* AdsUsage =
    "usage: ads ready [primary|fallback] | ads unavailable [primary|fallback] | ads skip | ads finish | ads fail";

// `ads ready|unavailable [network]` sets whether videos can be had; `ads skip|finish|fail` acts on
// the video on screen, as a viewer or a broken stream would.
std::string AdsCommand(ScriptDriver&, const std::vector<std::string>& args) {
    // The size test comes first because args[0] is read right after it. Two words is the upper
    // limit: an action and, for ready and unavailable, a network.
    if (args.empty() || args.size() > 2) return AdsUsage;
    const std::string& what = args[0];
    if (what == "ready" || what == "unavailable") {
        // An empty network means both. Each test below excludes only the other network's name, so
        // `ads unavailable` passes both, while `ads unavailable fallback` skips the primary block
        // and changes the fallback alone.
        std::string network = args.size() == 2 ? args[1] : "";
        if (!network.empty() && network != "primary" && network != "fallback") return AdsUsage;
        bool ready = what == "ready";
        if (network != "fallback") {
            platform::RewardedVideoAd::SetFill(ready);
            // Withdrawing the fill is paired with expiring the current primary ad, so that a video
            // loaded before the command does not stay on offer.
            if (!ready) platform::RewardedVideoAd::Instance().Expire();
        }
        if (network != "primary") platform::VideoAdvertisement::SetReady(ready);
        return "";
    }
    // The remaining actions concern whichever video is on screen, so a network name after them is
    // answered with the usage text rather than ignored.
    if (args.size() != 1) return AdsUsage;
    bool acted = false;
    if (what == "skip")
        acted = platform::VideoStandIn::Skip();
    else if (what == "finish")
        acted = platform::VideoStandIn::Finish();
    else if (what == "fail")
        acted = platform::VideoStandIn::Fail();
    else
        return AdsUsage;
    // An action that found no video is reported as a failure, so a script that sends `ads finish`
    // too early learns of it instead of carrying on.
    return acted ? "" : "no video is on screen";
}

constexpr const char* AnalyticsUsage = "usage: analytics sent NAME | analytics none";

// `analytics sent NAME` holds when that event was recorded in this run; `analytics none` when no
// event was.
std::string AnalyticsCommand(ScriptDriver&, const std::vector<std::string>& args) {
    std::vector<std::string> names = platform::AnalyticsSdk::RecentNames();
    // With three events recorded and the first called A, the answer is "recorded 3 events, the
    // first A". front() is reached only when the list is not empty.
    if (args.size() == 1 && args[0] == "none")
        return names.empty() ? "" : "recorded " + std::to_string(names.size()) + " events, the first " + names.front();
    if (args.size() == 2 && args[0] == "sent") {
        // The whole name must match, case included. How often the event was sent and with what
        // parameters plays no part.
        for (const std::string& name : names)
            if (name == args[1]) return "";
        return "no event " + args[1];
    }
    return AnalyticsUsage;
}

}  // namespace

// Each entry pairs a name with the function that puts one service's static state back. A service
// that gains static state must clear it in its Reset and be listed here, or the old value is
// carried into the next run.
void RegisterServicesState() {
    using platform::ProcessState;
    using S = ProcessState::Scope;
    // Counters of this run and the controllers' handles; the hooks emptied here are filled again by
    // the areas that own them (their wirings run after every full reset).
    ProcessState::Add("UnityAds", &UnityAds::Reset, S::Process);
    ProcessState::Add("AdsButtons", &AdsButtons::Reset, S::Process);
    ProcessState::Add("ADS", &ADS::Reset, S::Process);
    ProcessState::Add("ManagerNotify", &ManagerNotify::Reset, S::Process);
    ProcessState::Add("OmbrixAdsIcon", &OmbrixAdsIcon::Reset, S::Process);
    ProcessState::Add("OmbrixAds", &OmbrixAds::Reset, S::Process);
    // Returns the shop's choice to energy, so a fresh run does not start with the last run's pick.
    ProcessState::Add("ShopItems", &ShopItems::Reset, S::Process);
    ProcessState::Add("AndroidProjectConfig", &AndroidProjectConfig::Reset, S::Process);
    ProcessState::Add("RewardedPlacement", &RewardedPlacement::Reset, S::Process);
}

void RegisterServicesComponents() {
    // Done here as well, so that a program that registers the components has the reset list
    // without a separate call.
    RegisterServicesState();
    using platform::ComponentRegistry;
    // The strings are what scene data refers to, so they must keep their exact spelling, as in
    // "higlightBtns" or "PersonolizedAdsCheck", even if a class is renamed in code.
    ComponentRegistry::Register<UnityAds>("UnityAds");
    ComponentRegistry::Register<AdsButtons>("AdsButtons");
    ComponentRegistry::Register<DisableAdsButtons>("DisableAdsButtons");
    ComponentRegistry::Register<ADS>("ADS");
    ComponentRegistry::Register<ManagerNotify>("ManagerNotify");
    ComponentRegistry::Register<HideIOSButton>("HideIOSButton");
    ComponentRegistry::Register<IconScript>("IconScript");
    ComponentRegistry::Register<OmbrixAdsSchedulerIcon>("OmbrixAdsSchedulerIcon");
    ComponentRegistry::Register<OmbrixAdsScheduler>("OmbrixAdsScheduler");
    ComponentRegistry::Register<OmbrixAdsIcon>("OmbrixAdsIcon");
    ComponentRegistry::Register<OmbrixAds>("OmbrixAds");
    ComponentRegistry::Register<higlightBtns>("higlightBtns");
    ComponentRegistry::Register<ShopItems>("ShopItems");
    ComponentRegistry::Register<RatePanel>("RatePanel");
    ComponentRegistry::Register<PrivacyWindowControl>("PrivacyWindowControl");
    ComponentRegistry::Register<PrivacyPolicyApplyWindow>("PrivacyPolicyApplyWindow");
    ComponentRegistry::Register<ConsentAcceptButton>("ConsentAcceptButton");
    ComponentRegistry::Register<PrivacyPolicyLookWindow>("PrivacyPolicyLookWindow");
    ComponentRegistry::Register<PersonolizedAdsCheck>("PersonolizedAdsCheck");
    ComponentRegistry::Register<CommitPanel>("CommitPanel");
    ComponentRegistry::Register<platform::VideoStandIn>("VideoStandIn");
    // The handler receives the words after the command's name: `ads ready primary` arrives as
    // "ready" and "primary".
    ScriptDriver::AddCommand("ads", AdsCommand);
    ScriptDriver::AddCommand("analytics", AnalyticsCommand);
}

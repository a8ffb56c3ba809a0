/*
 * Plays a rewarded video for a numbered placement and pays its reward on completion. ShowAd
 * prefers the primary network, whose handlers, attached in Awake, find the placement in
 * primaryRequest_; the fallback network gets a callback that carries the placement itself. Both
 * routes meet in GrantWithEvents, then run the caller's onCompleted and recheck the buttons. The
 * counters and the pending request are static, so they do not depend on one component's lifetime.
 */
#include "services/UnityAds.h"

#include "platform/Engine.h"
#include "platform/Fields.h"
#include "platform/Log.h"
#include "platform/ui/Button.h"
#include "services/AndroidProjectConfig.h"
#include "services/DisableAdsButtons.h"
#include "services/FirebaseSendAnalytics.h"
#include "services/PlayerAccount.h"
#include "services/RewardedPlacement.h"

using platform::RewardedVideoAd;
using platform::ShowResult;
using platform::VideoAdvertisement;

platform::Ref<UnityAds> UnityAds::instance;
int UnityAds::MaxAdCounter = UnityAds::DefaultMaxAdCounter;
int UnityAds::AdCounter = 0;
int UnityAds::AdIndex = 0;
int UnityAds::TypeOfBuild = 0;
bool UnityAds::isRewardedShowing = false;
std::optional<UnityAds::Request> UnityAds::primaryRequest_;
// Keeps a repeated reward event for the same video from paying twice.
bool UnityAds::primaryPaid_ = false;

void UnityAds::ShowAd(int index) { ShowAd(index, nullptr); }

void UnityAds::ShowAd(int index, std::function<void()> onCompleted) {
    // Set even if the request is then dropped, so it does not tell what is playing; payment uses
    // the placement stored with each video.
    AdIndex = index;
    // One screen, one video: a request while a video plays is dropped rather than queued behind it.
    if (VideoOnScreen()) {
        platform::Log::Info("UnityAds: a video is already on screen; request " + std::to_string(index) + " dropped");
        return;
    }
    RewardedVideoAd& primary = RewardedVideoAd::Instance();
    // The primary network needs a live controller, because the controller's handlers do the
    // paying. The fallback can pay without one.
    if (instance && primary.IsLoaded()) {
        // Stored before Show, so that the request is already in place for any handler that runs
        // during the call.
        primaryRequest_ = Request{index, std::move(onCompleted)};
        primaryPaid_ = false;
        primary.Show();
        // An ad that is still loaded after Show counts as not started: the request is withdrawn,
        // and nothing is counted or reported.
        if (primary.IsLoaded()) {
            primaryRequest_.reset();
            return;
        }
    } else if (VideoAdvertisement::IsReady(ReservePlacement)) {
        // The callback owns its placement and onCompleted, so a later ShowAd cannot change what
        // this video pays.
        VideoAdvertisement::Show(ReservePlacement, [index, onCompleted = std::move(onCompleted)](ShowResult result) {
            HandleShowResult(index, result, onCompleted);
        });
    } else {
        return;
    }
    // Counting happens at the start, so a video the player skips also uses up one of the run's
    // allowance.
    AnalyticsPack(index);
    ++AdCounter;
}

bool UnityAds::VideoAvailable() {
    return VideoAdvertisement::IsReady(ReadinessPlacement) || RewardedVideoAd::Instance().IsLoaded();
}

bool UnityAds::VideoOnScreen() {
    // isRewardedShowing already turns false when the primary video pays, but the request lasts
    // until the video closes, so no second video can start in between.
    return isRewardedShowing || primaryRequest_.has_value() || VideoAdvertisement::IsShowing();
}

void UnityAds::RequestRewardedVideo() {
    platform::AdRequest request;
    // Every request is non-personalised, whatever the consent window's switch says.
    request.AddExtra(PersonalisationExtra, NonPersonalised);
    RewardedVideoAd::Instance().LoadAd(std::move(request), Android ? Android->General.Rewarded : "");
}

void UnityAds::AnalyticsPack(int index) {
    if (const auto* row = RewardedPlacement::Find(index))
        FirebaseSendAnalytics::SendAdsEvent(FirebaseSendAnalytics::AdsType::REWARDED_UNITY, row->showContent, true);
}

void UnityAds::HandleShowResult(int placement, ShowResult result, const std::function<void()>& onCompleted) {
    // A skipped or failed video ends here, without reward, finish events or callback.
    if (result != ShowResult::Finished) return;
    GrantWithEvents(placement);
    if (onCompleted) onCompleted();
    AfterRewardButtonCheck();
}

void UnityAds::HandleRewardBasedVideoOpening() { isRewardedShowing = true; }

void UnityAds::HandleRewardBasedVideoRewarded(const platform::AdReward&) {
    isRewardedShowing = false;
    if (!primaryRequest_ || primaryPaid_) return;
    // Set before the grant, so a reward event raised while the grant runs is turned away by the
    // test above.
    primaryPaid_ = true;
    // Copied out because the grant calls into other subsystems; the request is tested again before
    // its callback in case one of them cleared it.
    int placement = primaryRequest_->placement;
    GrantWithEvents(placement);
    if (placement == 2)
        platform::Log::Info(std::to_string(PlayerAccount::MaxStamina() / RewardedPlacement::EnergyShareDivisor));
    if (placement == 5) platform::Log::Info("ONE MORE OPENED WITH AD");
    if (placement == 8) platform::Log::Info("Moves Added");
    if (primaryRequest_ && primaryRequest_->onCompleted) primaryRequest_->onCompleted();
    AfterRewardButtonCheck();
}

// Runs whether or not the video paid. Clearing the request lets ShowAd accept a new one, and the
// next video is requested at once so that it has time to load.
void UnityAds::HandleRewardBasedVideoClosed() {
    primaryRequest_.reset();
    primaryPaid_ = false;
    RequestRewardedVideo();
    isRewardedShowing = false;
}

void UnityAds::Deserialize(const platform::Fields& f) {
    std::string asset;
    f.Get("Android", asset);
    if (!asset.empty()) Android = AndroidProjectConfig::Find(asset);
    f.Get("testMode", testMode);
}

void UnityAds::Awake() {
    // A second controller, such as one from a reloaded scene, removes itself before attaching
    // handlers, so events are not handled twice.
    if (instance && instance != this) {
        platform::Destroy(&gameObject());
        return;
    }
    instance = this;
    platform::DontDestroyOnLoad(&gameObject());
    if (!Android) platform::Log::Warning("UnityAds: no configuration asset; videos cannot load");
    if (VideoAdvertisement::IsSupported() && !VideoAdvertisement::IsInitialized())
        VideoAdvertisement::Initialize(Android ? Android->General.UnityAppId : "", testMode);
    // Handlers go on before the first request, so none of its events can be missed.
    AttachHandlers();
    RequestRewardedVideo();
}

void UnityAds::OnDestroy() {
    // A duplicate destroyed in Awake never attached handlers and must leave the live controller
    // registered.
    if (instance != this) return;
    DetachHandlers();
    instance = nullptr;
}

void UnityAds::AttachHandlers() {
    RewardedVideoAd& primary = RewardedVideoAd::Instance();
    // The lambdas capture this, so the ids are kept for DetachHandlers; a handler left behind
    // would call into a destroyed component.
    closedId_ = primary.OnAdClosed.Add([this] { HandleRewardBasedVideoClosed(); });
    rewardedId_ = primary.OnAdRewarded.Add([this](const platform::AdReward& r) { HandleRewardBasedVideoRewarded(r); });
    openingId_ = primary.OnAdOpening.Add([this] { HandleRewardBasedVideoOpening(); });
}

void UnityAds::DetachHandlers() {
    RewardedVideoAd& primary = RewardedVideoAd::Instance();
    primary.OnAdClosed.Remove(closedId_);
    primary.OnAdRewarded.Remove(rewardedId_);
    primary.OnAdOpening.Remove(openingId_);
}

// The same finish events for either network, before or after the grant as the table orders.
void UnityAds::GrantWithEvents(int placement) {
    // Outside 1 to 9 there is no row, so no event is sent and Grant pays nothing.
    const auto* row = RewardedPlacement::Find(placement);
    auto sendFinish = [row] {
        if (row)
            FirebaseSendAnalytics::SendAdsEvent(FirebaseSendAnalytics::AdsType::REWARDED_UNITY, row->finishContent, false);
    };
    if (row && row->eventsBeforeGrant) sendFinish();
    RewardedPlacement::Grant(placement);
    if (row && !row->eventsBeforeGrant) sendFinish();
}

// Only ever greys buttons out; they come back through their own checks.
void UnityAds::AfterRewardButtonCheck() {
    // With the default cap of 8, seven started videos leave the buttons alone if another is
    // available; the eighth disables them.
    if (AdCounter < MaxAdCounter && VideoAvailable()) return;
    for (auto* marker : platform::FindObjectsOfType<DisableAdsButtons>()) {
        if (!marker->isActiveAndEnabled()) continue;
        if (auto* button = marker->GetComponent<platform::Button>()) button->SetInteractable(false);
    }
}

void UnityAds::Reset() {
    instance = nullptr;
    MaxAdCounter = DefaultMaxAdCounter;
    AdCounter = 0;
    AdIndex = 0;
    TypeOfBuild = 0;
    isRewardedShowing = false;
    primaryRequest_.reset();
    primaryPaid_ = false;
}

#include "platform/sdk/RewardedVideoAd.h"

#include "platform/sdk/VideoStandIn.h"

namespace platform {
namespace {

bool& FillSwitch() {
    static bool fill = true;
    return fill;
}

// What a finished video of this network pays, as the network reports it; the game ignores it.
constexpr const char* RewardType = "Reward";
constexpr double RewardAmount = 1;

}  // namespace

RewardedVideoAd& RewardedVideoAd::Instance() {
    static RewardedVideoAd ad;
    return ad;
}

void RewardedVideoAd::LoadAd(AdRequest request, std::string adUnitId) {
    lastRequest_ = std::move(request);
    lastAdUnit_ = std::move(adUnitId);
    ++loads_;
    if (loaded_) return;
    if (lastAdUnit_.empty()) return OnAdFailedToLoad.Invoke("no ad unit");
    if (!FillSwitch()) return OnAdFailedToLoad.Invoke("no fill");
    loaded_ = true;
    OnAdLoaded.Invoke();
}

void RewardedVideoAd::Show() {
    if (!loaded_) return;
    VideoStandIn::Callbacks callbacks;
    callbacks.opened = [this] { OnAdOpening.Invoke(); };
    callbacks.completed = [this] { OnAdRewarded.Invoke(AdReward{RewardType, RewardAmount}); };
    callbacks.closed = [this](VideoEnd) { OnAdClosed.Invoke(); };
    // The video is used up the moment it starts, so a handler that loads the next one may.
    loaded_ = false;
    if (!VideoStandIn::Play(NetworkName, std::move(callbacks))) loaded_ = true;
}

void RewardedVideoAd::SetFill(bool hasVideos) { FillSwitch() = hasVideos; }

bool RewardedVideoAd::Fill() { return FillSwitch(); }

void RewardedVideoAd::Reset() {
    RewardedVideoAd& ad = Instance();
    ad.OnAdLoaded.Clear();
    ad.OnAdFailedToLoad.Clear();
    ad.OnAdOpening.Clear();
    ad.OnAdRewarded.Clear();
    ad.OnAdClosed.Clear();
    ad.loaded_ = false;
    ad.lastRequest_ = {};
    ad.lastAdUnit_.clear();
    ad.loads_ = 0;
    FillSwitch() = true;
}

}  // namespace platform

// RewardedVideoAd: our own stand-in for the primary rewarded-video network, one shared object that
// loads at most one video for an ad unit and plays it on the video stand-in. Its notifications
// arrive on the frame thread. Whether a load finds a video is a switch for tests and scripts; it
// never loads on its own, so a failed load stays failed until the game asks again.
#pragma once
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "platform/Event.h"

namespace platform {

struct AdRequest {
    std::vector<std::pair<std::string, std::string>> extras;
    AdRequest& AddExtra(std::string key, std::string value) {
        extras.emplace_back(std::move(key), std::move(value));
        return *this;
    }
    std::string Extra(const std::string& key) const {
        for (const auto& [k, v] : extras)
            if (k == key) return v;
        return "";
    }
};

struct AdReward {
    std::string type;
    double amount = 0;
};

class RewardedVideoAd {
public:
    static constexpr const char* NetworkName = "primary";

    static RewardedVideoAd& Instance();

    Event<> OnAdLoaded;
    Event<const std::string&> OnAdFailedToLoad;  // the reason, for the log
    Event<> OnAdOpening;
    Event<const AdReward&> OnAdRewarded;
    Event<> OnAdClosed;

    // Answers before returning: the stand-in has no network to wait for.
    void LoadAd(AdRequest request, std::string adUnitId);
    bool IsLoaded() const { return loaded_; }
    // Plays the loaded video; without one, or while another video is on screen, nothing happens.
    void Show();

    // Stand-in controls.
    static void SetFill(bool hasVideos);
    // The loaded video goes stale (the network withdrew it); the next load is the game's business.
    void Expire() { loaded_ = false; }
    static bool Fill();
    const AdRequest& LastRequest() const { return lastRequest_; }
    const std::string& LastAdUnitId() const { return lastAdUnit_; }
    int LoadCount() const { return loads_; }

    // A fresh network: handlers dropped, nothing loaded, fill on.
    static void Reset();

private:
    bool loaded_ = false;
    AdRequest lastRequest_;
    std::string lastAdUnit_;
    int loads_ = 0;
};

}  // namespace platform

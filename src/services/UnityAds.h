// UnityAds: the long-lived rewarded-video controller every paid shortcut asks for a video by
// placement. It plays the primary network's loaded video, else the fallback network's, counts the
// videos of this run and grants the placement's reward only when a video was watched to the end.
// Each request keeps its own placement: a later request never changes what a video on screen pays.
// It never tests the cap itself; only the video buttons follow it.
#pragma once
#include <functional>
#include <memory>
#include <optional>

#include "platform/Component.h"
#include "platform/sdk/RewardedVideoAd.h"
#include "platform/sdk/VideoAdvertisement.h"

class AndroidProjectConfig;

class UnityAds : public platform::Component {
public:
    static constexpr const char* ReservePlacement = "RewardedVideoReserve";  // the one shown
    static constexpr const char* ReadinessPlacement = "rewardedVideo";       // the one buttons ask about
    static constexpr const char* PersonalisationExtra = "npa";
    static constexpr const char* NonPersonalised = "1";
    static constexpr int DefaultMaxAdCounter = 8;

    static platform::Ref<UnityAds> instance;
    static int MaxAdCounter;
    static int AdCounter;        // videos started in this run; never stored
    static int AdIndex;          // the latest request's placement
    static int TypeOfBuild;      // the older camp's building that placement 3 speeds up (Fire)
    static bool isRewardedShowing;  // a primary video is open and has not paid or closed yet

    std::shared_ptr<const AndroidProjectConfig> Android;
    bool testMode = false;

    // Returns at once; the reward follows when the video completes, or never. onCompleted runs
    // after the placement's own reward, for callers whose reward is their own (camp job speed-ups).
    static void ShowAd(int index);
    static void ShowAd(int index, std::function<void()> onCompleted);

    // Whether a button may offer a video: the fallback's "rewardedVideo" is ready or a primary
    // video is loaded.
    static bool VideoAvailable();
    // A video of either network is on screen.
    static bool VideoOnScreen();

    void RequestRewardedVideo();
    static void AnalyticsPack(int index);
    static void HandleShowResult(int placement, platform::ShowResult result, const std::function<void()>& onCompleted);
    void HandleRewardBasedVideoOpening();
    void HandleRewardBasedVideoRewarded(const platform::AdReward& reward);
    void HandleRewardBasedVideoClosed();

    void Deserialize(const platform::Fields& f) override;
    void Awake() override;
    void OnDestroy() override;

    static void Reset();  // a fresh run: counters 0, no controller, no request pending

private:
    struct Request {
        int placement = 0;
        std::function<void()> onCompleted;
    };
    static std::optional<Request> primaryRequest_;  // the primary video on screen, until it closes
    static bool primaryPaid_;
    uint64_t openingId_ = 0, rewardedId_ = 0, closedId_ = 0;

    void AttachHandlers();
    void DetachHandlers();
    static void GrantWithEvents(int placement);
    static void AfterRewardButtonCheck();
};

// VideoAdvertisement: our own stand-in for the fallback rewarded-video network: initialised once
// with a game id, it reports whether a named placement is ready and plays it on the video stand-in,
// handing the outcome (failed, skipped, finished) to the caller's callback on the frame thread.
// Readiness is a switch for tests and scripts; only one video plays at a time, so a show while
// another video is on screen fails.
#pragma once
#include <functional>
#include <string>
#include <string_view>

namespace platform {

enum class ShowResult { Failed, Skipped, Finished };

class VideoAdvertisement {
public:
    static constexpr const char* NetworkName = "fallback";

    static bool IsSupported() { return true; }
    static bool IsInitialized();
    // An empty game id leaves the network uninitialised, as a misconfigured build would be.
    static void Initialize(std::string gameId, bool testMode);
    static bool IsReady(std::string_view placementId);
    // A placement that is not ready, or a second video, fails at once (before Show returns).
    static void Show(const std::string& placementId, std::function<void(ShowResult)> onResult);
    static bool IsShowing();

    // Stand-in controls.
    static void SetReady(bool ready);
    static const std::string& GameId();
    static bool TestMode();
    static const std::string& LastShownPlacement();

    static void Reset();  // not initialised, ready again
};

}  // namespace platform

/*
 * Each show is one exchange with the shared video card: Show checks readiness, hands over
 * callbacks and turns the way the card ended into a ShowResult. The state is one process-wide
 * object that the callbacks reach through S(), so they capture nothing but the caller's handler.
 * Initialize has to come first, since until then IsReady is false and Show fails.
 */
#include "platform/sdk/VideoAdvertisement.h"

#include "platform/sdk/VideoStandIn.h"

namespace platform {
namespace {

struct State {
    bool initialized = false;
    bool ready = true;
    bool testMode = false;
    bool showing = false;
    std::string gameId;
    std::string lastShown;
};

State& S() {
    static State state;
    return state;
}

}  // namespace

bool VideoAdvertisement::IsInitialized() { return S().initialized; }

void VideoAdvertisement::Initialize(std::string gameId, bool testMode) {
    if (S().initialized || gameId.empty()) return;
    S().initialized = true;
    S().gameId = std::move(gameId);
    S().testMode = testMode;
}

bool VideoAdvertisement::IsReady(std::string_view placementId) {
    return S().initialized && S().ready && !placementId.empty();
}

void VideoAdvertisement::Show(const std::string& placementId, std::function<void(ShowResult)> onResult) {
    if (!IsReady(placementId)) {
        if (onResult) onResult(ShowResult::Failed);
        return;
    }
    S().lastShown = placementId;
    VideoStandIn::Callbacks callbacks;
    callbacks.opened = [] { S().showing = true; };
    callbacks.closed = [onResult](VideoEnd end) {
        // Cleared before the handler runs, so the handler sees IsShowing as false and may start
        // another video.
        S().showing = false;
        if (!onResult) return;
        onResult(end == VideoEnd::Completed ? ShowResult::Finished
                 : end == VideoEnd::Skipped ? ShowResult::Skipped
                                            : ShowResult::Failed);
    };
    // A refused Play calls none of the callbacks, so the failure is reported here.
    if (!VideoStandIn::Play(NetworkName, std::move(callbacks)) && onResult) onResult(ShowResult::Failed);
}

// The flag alone would stay true if the card were destroyed without Close, which is what clears
// it.
bool VideoAdvertisement::IsShowing() { return S().showing && VideoStandIn::Showing(); }

void VideoAdvertisement::SetReady(bool ready) { S().ready = ready; }

const std::string& VideoAdvertisement::GameId() { return S().gameId; }

bool VideoAdvertisement::TestMode() { return S().testMode; }

const std::string& VideoAdvertisement::LastShownPlacement() { return S().lastShown; }

void VideoAdvertisement::Reset() { S() = State{}; }

}  // namespace platform

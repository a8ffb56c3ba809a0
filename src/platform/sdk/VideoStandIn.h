// VideoStandIn: the full-screen "video" that both rewarded-video layers play on the desktop, a
// card that counts down real seconds with a skip button and is drawn over every scene. It only
// tells its layer that the video opened, was watched to the end and closed; it never grants a
// reward itself, and there is never more than one on screen.
#pragma once
#include <functional>
#include <string>
#include <string_view>

#include "platform/Component.h"
#include "platform/Object.h"

namespace platform {

class Button;
class GameObject;
class Image;
class Text;

// How a video left the screen.
enum class VideoEnd { Completed, Skipped, Failed };

class VideoStandIn : public Component {
public:
    // Long enough to read the card, short enough not to annoy a tester.
    static constexpr float VideoSeconds = 5.0f;
    static constexpr const char* TemplatePath = "Ads/VideoCard";

    struct Callbacks {
        std::function<void()> opened;
        std::function<void()> completed;  // the whole video was watched: the reward is earned
        std::function<void(VideoEnd)> closed;
    };

    // Puts a card on screen and reports `opened` before returning. False, with nothing reported,
    // while another video is on screen or without an engine.
    static bool Play(const std::string& network, Callbacks callbacks);
    static bool Showing();
    static VideoStandIn* Current();

    // What a viewer can do to the video on screen; false when none is showing. Finish plays it to
    // the end and closes it, Skip leaves before the end (after the end it just closes), Fail drops
    // it as a broken stream would.
    static bool Finish();
    static bool Skip();
    static bool Fail();

    const std::string& Network() const { return network_; }
    float Remaining() const { return remaining_; }
    bool Watched() const { return watched_; }

    void Deserialize(const Fields& f) override;
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    Callbacks callbacks_;
    std::string network_;
    float remaining_ = VideoSeconds;
    bool watched_ = false;
    bool closed_ = false;
    Ref<Text> countdownText_;
    static constexpr std::string_view SecondsMark = "{0}";
    std::string countdownPattern_;
    bool countdownPatternRead_ = false;
    Ref<Image> progressFill_;
    Ref<GameObject> skipButton_;
    Ref<GameObject> closeButton_;
    Ref<GameObject> doneLabel_;

    void CompleteWatching();
    void Close(VideoEnd end);
    void Refresh();
    void OnSkipPressed();
    void OnClosePressed();
};

}  // namespace platform

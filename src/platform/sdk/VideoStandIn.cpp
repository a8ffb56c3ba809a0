/*
 * Runs a video as a card that goes from counting down, to watched, to closed, or straight to
 * closed when it is left early. Play sets the card up and reports its opening; Update counts down
 * until CompleteWatching marks it watched, and a button, or Finish, Skip or Fail, leads to Close.
 * The flags watched_ and closed_ only go from false to true, so completed and closed each run at
 * most once. One static reference holds the card on screen, and Close and OnDestroy clear it.
 */
#include "platform/sdk/VideoStandIn.h"

#include <cmath>

#include "platform/Engine.h"
#include "platform/Fields.h"
#include "platform/Log.h"
#include "platform/SceneLoader.h"
#include "platform/Time.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace platform {
namespace {

Ref<VideoStandIn>& OnScreen() {
    static Ref<VideoStandIn> card;
    return card;
}

}  // namespace

bool VideoStandIn::Play(const std::string& network, Callbacks callbacks) {
    Engine* engine = Engine::TryGet();
    if (!engine || Showing()) return false;
    GameObject* card = SceneLoader::TemplateExists(TemplatePath) ? SceneLoader::Instantiate(TemplatePath) : nullptr;
    VideoStandIn* player = card ? card->GetComponent<VideoStandIn>() : nullptr;
    if (!player) {
        // Without its picture the video still has to open and close, or a reward would hang.
        if (card) engine->DestroyImmediate(card);
        card = engine->CreateObject("VideoCard");
        player = card->AddComponent<VideoStandIn>();
    }
    engine->DontDestroyOnLoad(card);
    player->network_ = network;
    player->callbacks_ = std::move(callbacks);
    // Registered before opened runs, so a handler that asks Showing or Current finds this card.
    OnScreen() = player;
    player->Refresh();
    if (player->callbacks_.opened) player->callbacks_.opened();
    return true;
}

bool VideoStandIn::Showing() { return Current() != nullptr; }

VideoStandIn* VideoStandIn::Current() {
    VideoStandIn* card = OnScreen().get();
    return card && !card->closed_ ? card : nullptr;
}

bool VideoStandIn::Finish() {
    VideoStandIn* card = Current();
    if (!card) return false;
    card->CompleteWatching();
    card->Close(VideoEnd::Completed);
    return true;
}

bool VideoStandIn::Skip() {
    VideoStandIn* card = Current();
    if (!card) return false;
    card->OnSkipPressed();
    return true;
}

bool VideoStandIn::Fail() {
    VideoStandIn* card = Current();
    if (!card) return false;
    // A video that breaks after it was watched to the end still counts as Completed.
    card->Close(card->watched_ ? VideoEnd::Completed : VideoEnd::Failed);
    return true;
}

void VideoStandIn::Deserialize(const Fields& f) {
    f.Get("countdownText", countdownText_);
    f.Get("progressFill", progressFill_);
    f.Get("skipButton", skipButton_);
    f.Get("closeButton", closeButton_);
    f.Get("doneLabel", doneLabel_);
}

void VideoStandIn::Awake() {
    Expose("Skip", &VideoStandIn::OnSkipPressed);
    Expose("Close", &VideoStandIn::OnClosePressed);
}

// Real seconds: windows that offer a video often freeze the game's time scale behind it.
void VideoStandIn::Update() {
    // Once watched, the countdown stops and the card waits to be closed.
    if (closed_ || watched_) return;
    remaining_ -= Time::UnscaledDeltaTime();
    if (remaining_ <= 0) CompleteWatching();
    Refresh();
}

void VideoStandIn::OnDestroy() {
    // Covers a card destroyed without Close; the comparison keeps an old card from clearing a
    // newer one.
    if (OnScreen().get() == this) OnScreen() = nullptr;
}

void VideoStandIn::CompleteWatching() {
    if (watched_ || closed_) return;
    watched_ = true;
    // An overshoot such as -0.02 is brought back to 0, so the bar ends at exactly 1.
    remaining_ = 0;
    Refresh();
    if (callbacks_.completed) callbacks_.completed();
}

void VideoStandIn::Close(VideoEnd end) {
    if (closed_) return;
    closed_ = true;
    // Taken out of the card and called last, when the place on screen is free, so the handler can
    // start the next video at once.
    auto closed = std::move(callbacks_.closed);
    callbacks_ = {};
    if (OnScreen().get() == this) OnScreen() = nullptr;
    if (Engine* engine = Engine::TryGet()) engine->Destroy(&gameObject());
    if (closed) closed(end);
}

void VideoStandIn::Refresh() {
    if (Text* text = countdownText_.get()) {
        // The label's own text, in the player's language, is the pattern: "{0}" takes the seconds.
        if (!countdownPatternRead_) {
            // Read only once, since SetText below overwrites the label and the mark would be gone.
            countdownPattern_ = text->GetText();
            countdownPatternRead_ = true;
            if (countdownPattern_.find(SecondsMark) == std::string::npos) countdownPattern_ = std::string(SecondsMark);
        }
        std::string shown;
        if (!watched_) {
            shown = countdownPattern_;
            // The mark is sure to be found, as a pattern without it was replaced above. Rounding
            // up shows 4.2 as 5 and 0.1 as 1, so 0 does not appear while time is left.
            shown.replace(shown.find(SecondsMark), SecondsMark.size(),
                          std::to_string(static_cast<int>(std::ceil(remaining_))));
        }
        text->SetText(shown);
    }
    // With 2 of the 5 seconds left this is 1 - 0.4 = 0.6.
    if (Image* fill = progressFill_.get()) fill->SetFillAmount(1.0f - remaining_ / VideoSeconds);
    if (GameObject* skip = skipButton_.get()) skip->SetActive(!watched_);
    if (GameObject* close = closeButton_.get()) close->SetActive(watched_);
    if (GameObject* done = doneLabel_.get()) done->SetActive(watched_);
}

void VideoStandIn::OnSkipPressed() { Close(watched_ ? VideoEnd::Completed : VideoEnd::Skipped); }

void VideoStandIn::OnClosePressed() { Close(watched_ ? VideoEnd::Completed : VideoEnd::Skipped); }

}  // namespace platform

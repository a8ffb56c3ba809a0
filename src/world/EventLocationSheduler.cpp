/*
 * Keeps the chest countdown in two static values, _Timer and EventAvailible, that PlayerPrefs
 * carries across restarts. Awake and a return from the background load them and credit the time
 * since the saved date, Update adds frame time, and pause, quit and destroy save them. While
 * chests are ready the timer stands still, until RelaunchTimer starts a new cycle from zero.
 */
#include "world/EventLocationSheduler.h"

#include <cstdio>

#include "platform/Clock.h"
#include "platform/Device.h"
#include "platform/Engine.h"
#include "platform/Fields.h"
#include "platform/Log.h"
#include "platform/PlayerPrefs.h"
#include "platform/SceneManager.h"
#include "platform/ui/Text.h"
#include "survivor/NISTTime.h"
#include "survivor/PersonState.h"

using platform::PlayerPrefs;

bool EventLocationSheduler::EventAvailible = true;
float EventLocationSheduler::_Timer = EventLocationSheduler::TimeToNextReward;

EventLocationSheduler::EventLocationSheduler() {
    Expose("OnEventLocationEnter", &EventLocationSheduler::OnEventLocationEnter);
}

void EventLocationSheduler::Reset() {
    EventAvailible = true;
    _Timer = TimeToNextReward;
}

// The defaults make a first run ready at once. Must come before DeltaAsume, which adds to the
// value loaded here.
void EventLocationSheduler::LoadTimer() {
    _Timer = PlayerPrefs::GetFloat(TimerKey, TimeToNextReward);
    EventAvailible = PlayerPrefs::GetInt(AvailibleKey, 1) != 0;
}

void EventLocationSheduler::DeltaAsume() {
    std::string stored = PlayerPrefs::GetString(OutTimeKey, "");
    if (stored.empty()) return;
    auto then = platform::Clock::Parse(stored);
    if (!then) {
        platform::Log::Warning("EventLocationSheduler: the stored time does not read as a date; nothing credited");
        return;
    }
    double seconds = 0;
    if (platform::Device::Reachability() != platform::NetworkReachability::NotReachable) {
        seconds = platform::Clock::Seconds(*then, NISTTime::GetNISTDate());
        // A saved date later than the current one credits nothing, rather than moving the
        // countdown back.
        if (seconds < 0) return;
    } else {
        platform::Log::Info("Connection lost");
    }
    if (EventAvailible) return;
    // With 3600 stored and 7200 seconds away, _Timer becomes 10800 and nine hours remain.
    _Timer += static_cast<float>(seconds);
    if (_Timer >= TimeToNextReward) EventAvailible = true;
}

void EventLocationSheduler::AddTime() {
    if (EventAvailible) return;
    _Timer += static_cast<float>(platform::Engine::Get().deltaTime);
    if (_Timer >= TimeToNextReward) EventAvailible = true;
}

void EventLocationSheduler::SaveOutDate() {
    PlayerPrefs::SetInt(AvailibleKey, EventAvailible ? 1 : 0);
    PlayerPrefs::SetFloat(TimerKey, _Timer);
    PlayerPrefs::SetString(OutTimeKey, platform::Clock::Format(NISTTime::GetNISTDate()));
}

void EventLocationSheduler::RelaunchTimer() {
    _Timer = 0;
    EventAvailible = false;
    PlayerPrefs::SetInt(AvailibleKey, 0);
    PlayerPrefs::SetFloat(TimerKey, 0.0f);
    // Without a date DeltaAsume returns early, so no time from before the relaunch is credited to
    // the new cycle.
    PlayerPrefs::SetString(OutTimeKey, "");
}

std::string EventLocationSheduler::RemainingText() {
    // At _Timer 39539 the remaining 3661 seconds read 01:01:01. Fractions of a second are cut off,
    // so the last partial second already shows zeros.
    double remaining = TimeToNextReward - _Timer;
    if (remaining < 0) return "00:00:00";
    long long total = static_cast<long long>(remaining);
    char text[32];
    std::snprintf(text, sizeof text, "%02lld:%02lld:%02lld", total / 3600, total / 60 % 60, total % 60);
    return text;
}

void EventLocationSheduler::Deserialize(const platform::Fields& f) {
    f.Get("TimerPanel", timerPanelPath_);
    f.Get("TimerText", timerTextPath_);
    f.Get("ReadyPanel", readyPanelPath_);
}

// Found at start, so the buttons that lead to the beach may name this object first.
void EventLocationSheduler::Start() {
    auto& e = platform::Engine::Get();
    if (!timerPanelPath_.empty()) TimerPanel = e.ObjectAtPath(timerPanelPath_);
    if (!timerTextPath_.empty()) TimerText = e.ObjectAtPath(timerTextPath_);
    if (!readyPanelPath_.empty()) ReadyPanel = e.ObjectAtPath(readyPanelPath_);
}

void EventLocationSheduler::Awake() {
    LoadTimer();
    DeltaAsume();
}

void EventLocationSheduler::Update() {
    AddTime();
    SetToMapTimer();
}

void EventLocationSheduler::SetToMapTimer() {
    if (TimerText)
        if (auto* t = TimerText->GetComponent<platform::Text>()) t->SetText(RemainingText());
    // The timer panel must be the opposite of EventAvailible, so equal values mean it is out of
    // date; SetActive is called only then.
    if (TimerPanel && TimerPanel->activeSelf() == EventAvailible) TimerPanel->SetActive(!EventAvailible);
    // "Chests are waiting!" only while a chest can be opened; the countdown has the place otherwise.
    if (ReadyPanel && ReadyPanel->activeSelf() != EventAvailible) ReadyPanel->SetActive(EventAvailible);
}

void EventLocationSheduler::OnApplicationPause(bool paused) {
    if (paused) {
        SaveOutDate();
        return;
    }
    // Loading puts back the values saved on pausing, so the time away is added on top of them.
    LoadTimer();
    DeltaAsume();
}

void EventLocationSheduler::OnEventLocationEnter() {
    platform::SceneManager::LoadScene(PersonState::GetHealth() <= 0 ? "Home" : "Event");
}

// EventLocationSheduler: the beach's twelve-hour cycle of chests. A process-wide timer counts the
// cycle while a scheduler is in the scene (the map and the beach) and, from the stored save time,
// the time spent elsewhere or in the background, counted only while the network is reachable. It
// shows the countdown on the map and leads into the beach. Dates use the store's fixed form; a
// stamp that does not parse credits nothing.
#pragma once
#include <string>

#include "platform/Component.h"
#include "platform/Object.h"

class EventLocationSheduler : public platform::Component {
public:
    static constexpr float TimeToNextReward = 43200;  // twelve hours, in seconds
    static constexpr const char* TimerKey = "EventLocationSheduler._Timer";
    static constexpr const char* AvailibleKey = "EventLocationSheduler.EventAvailible";
    static constexpr const char* OutTimeKey = "EventLocationSheduler.OutTime";

    static bool EventAvailible;
    static float _Timer;

    static void LoadTimer();
    static void DeltaAsume();
    static void AddTime();
    static void SaveOutDate();
    static void RelaunchTimer();
    // "hh:mm:ss" left in the cycle, "00:00:00" once it is ready.
    static std::string RemainingText();
    static void Reset();

    platform::Ref<platform::GameObject> TimerPanel, TimerText, ReadyPanel;

    EventLocationSheduler();
    void Deserialize(const platform::Fields& f) override;
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnApplicationPause(bool paused) override;
    void OnApplicationQuit() override { SaveOutDate(); }
    void OnDestroy() override { SaveOutDate(); }

    void SetToMapTimer();
    // The map's beach button: the camp instead while the survivor is down.
    void OnEventLocationEnter();

private:
    std::string timerPanelPath_, timerTextPath_, readyPanelPath_;
};

// ComaState: the coma of a survivor whose health has reached 0, one long-lived object. Its clock
// runs every frame on game time (standing still at time scale 0), also counts the time the game
// was closed, and wakes the survivor with half health after an hour of coma time. Speed-ups are
// started from outside by setting SpeedLimit and then SpeedUp; the clock ends them by itself.
// It never starts a coma from a stored flag alone: the survivor's health decides every frame.
#pragma once
#include <string_view>

#include "platform/Component.h"
#include "platform/Object.h"

class ComaState : public platform::Component {
public:
    static constexpr float ComaLimit = 3600.0f;       // seconds of coma time in one coma
    static constexpr int SpeedUpFactor = 1000;
    static constexpr float CrystalSpeedUpSeconds = 3600.0f;
    static constexpr float VideoSpeedUpSeconds = 1800.0f;

    static platform::Ref<ComaState> instance;
    static float _Timer;      // coma time elapsed in the current coma
    static bool IsComa;
    static bool SpeedUp;      // a speed-up runs until _Timer passes SpeedLimit
    static int Speed;         // clock multiplier: SpeedUpFactor during a speed-up, else 1
    static float SpeedLimit;

    static constexpr std::string_view ComaKey = "coma";
    static constexpr std::string_view TimerKey = "ComaCounter._Timer";
    static constexpr std::string_view OutTimeKey = "ComaCounter.OutTime";

    void Awake() override;
    void Update() override;
    void OnApplicationPause(bool paused) override;
    void OnApplicationQuit() override;
    void OnDestroy() override;

    // One frame of the coma: the health test, then the clock advanced by `deltaTime` of game time.
    static void Tick(float deltaTime);

    // Stored coma data back into memory. A speed-up that was running was saved as finished, so
    // none is running after a load.
    static void LoadState();
    // The flag, the timer (a running speed-up's end point instead) and the quit-date stamp.
    static void SaveOutDate();
    // Adds the time since the stored stamp to a running coma, waking the survivor once it is over.
    // A missing, future or unreadable stamp adds nothing.
    static void DeltaAsume();

    // The survivor wakes with half health and every trace of the coma is cleared.
    static void WakeUp();

    // A new game: no coma, no timer, no speed-up; the handle stays.
    static void NewGame();
    // A fresh process: a new game's coma data and no instance.
    static void Reset();

private:
    bool duplicate_ = false;
    static void EndSpeedUp();
};

/*
 * Keeps one coma clock in static data, driven by the first instance to awake, which outlives scene
 * changes. Awake and each resume call LoadState and then DeltaAsume, in that order, because the
 * second adds to the timer and tests the flag that the first has loaded. In between, Tick derives
 * the coma from health and advances the clock. Pause, quit and destruction save the clock together
 * with a fresh stamp. Frame time and time away both end in WakeUp at ComaLimit.
 */
#include "survivor/ComaState.h"

#include <cmath>
#include <string>

#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/PlayerPrefs.h"
#include "platform/Time.h"
#include "survivor/DataKeeper.h"
#include "survivor/NISTTime.h"
#include "survivor/PersonState.h"

using platform::PlayerPrefs;

platform::Ref<ComaState> ComaState::instance;
float ComaState::_Timer = 0;
bool ComaState::IsComa = false;
bool ComaState::SpeedUp = false;
int ComaState::Speed = 1;
float ComaState::SpeedLimit = 0;

namespace {
constexpr int WakeUpHealth = PersonState::MaxHealth / 2;
}

void ComaState::EndSpeedUp() {
    SpeedUp = false;
    SpeedLimit = 0;
    Speed = 1;
}

void ComaState::NewGame() {
    _Timer = 0;
    IsComa = false;
    EndSpeedUp();
}

void ComaState::Reset() {
    NewGame();
    instance = nullptr;
}

void ComaState::WakeUp() {
    EndSpeedUp();
    // Without health above 0, the next Tick would put the survivor straight back into a coma.
    PersonState::SetHealth(WakeUpHealth);
    IsComa = false;
    PlayerPrefs::SetString(ComaKey, "false");
    _Timer = 0;
}

void ComaState::Tick(float deltaTime) {
    if (PersonState::GetHealth() <= 0) {
        PersonState::DecBleeding();
        PersonState::DecPoison();
        IsComa = true;
    } else if (IsComa) {
        // Healed by other means: the next coma must last its full hour, with no speed-up left over.
        IsComa = false;
        _Timer = 0;
        EndSpeedUp();
    }
    if (!IsComa) return;
    Speed = SpeedUp ? SpeedUpFactor : 1;
    if (SpeedUp && _Timer > SpeedLimit) SpeedUp = false;  // Speed stays up for the rest of this frame
    // During a speed-up a 0.02 s frame adds 20 s, so 1800 s of coma time pass in about 1.8 s.
    _Timer += deltaTime * static_cast<float>(Speed);
    if (_Timer >= ComaLimit) WakeUp();
}

void ComaState::LoadState() {
    float timer = PlayerPrefs::GetFloat(TimerKey, 0.0f);
    // NaN compares false with ComaLimit, so a coma loaded with it would never end.
    if (!std::isfinite(timer) || timer < 0) {
        platform::Log::Warning("ComaState: stored " + std::string(TimerKey) + " " + std::to_string(timer) +
                               " is not a coma time; loaded as 0");
        timer = 0;
    }
    _Timer = timer;
    std::string coma = PlayerPrefs::GetString(ComaKey, "false");
    if (coma != "true" && coma != "false")
        platform::Log::Warning("ComaState: stored " + std::string(ComaKey) + " \"" + coma + "\" is not a flag; loaded as false");
    IsComa = coma == "true";
    EndSpeedUp();
}

void ComaState::SaveOutDate() {
    std::string stamp = platform::Clock::Format(NISTTime::GetNISTDate());
    PlayerPrefs::SetString(ComaKey, IsComa ? "true" : "false");
    // With _Timer at 600 and SpeedLimit at 2400, 2400 is stored: the speed-up itself is not saved,
    // so its full gain must be.
    PlayerPrefs::SetFloat(TimerKey, SpeedUp ? SpeedLimit : _Timer);
    PlayerPrefs::SetString(OutTimeKey, stamp);
}

void ComaState::DeltaAsume() {
    auto seconds = DataKeeper::SecondsSinceStamp(std::string(OutTimeKey), "ComaState");
    if (!seconds || *seconds < 0 || !IsComa) return;
    _Timer += static_cast<float>(*seconds);
    if (_Timer >= ComaLimit) WakeUp();
}

void ComaState::Awake() {
    if (instance) {
        // Keeps the later callbacks of this extra copy from ticking the shared clock twice or
        // saving it.
        duplicate_ = true;
        platform::Destroy(&gameObject());
        return;
    }
    instance = this;
    platform::DontDestroyOnLoad(&gameObject());
    LoadState();
    DeltaAsume();
}

void ComaState::Update() {
    if (!duplicate_) Tick(platform::Time::DeltaTime());
}

void ComaState::OnApplicationPause(bool paused) {
    if (duplicate_) return;
    if (paused) {
        SaveOutDate();
    } else {
        LoadState();
        DeltaAsume();
    }
}

void ComaState::OnApplicationQuit() {
    if (!duplicate_) SaveOutDate();
}

void ComaState::OnDestroy() {
    if (!duplicate_ && instance == this) SaveOutDate();
}

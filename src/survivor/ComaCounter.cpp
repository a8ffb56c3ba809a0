/*
 * Runs a coma clock in static data. Start and each resume load the stored clock and credit the
 * time since the saved stamp; Update advances it by scaled frame time; pause, quit and destruction
 * store it again. The coma flag is copied from WorldControl every frame, so the loaded flag
 * matters only for crediting time away. Reaching ComaLimit by either route ends in WakeUp. The
 * stored keys are those of ComaState, so both classes read and write the same entries.
 */
#include "survivor/ComaCounter.h"

#include <cmath>

#include "platform/Device.h"
#include "platform/Fields.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/PlayerPrefs.h"
#include "platform/Time.h"
#include "platform/ui/Text.h"
#include "survivor/ComaSheduler.h"
#include "survivor/ComaState.h"
#include "survivor/DataKeeper.h"
#include "survivor/NISTTime.h"
#include "survivor/PersonState.h"
#include "survivor/WorldControl.h"

using platform::PlayerPrefs;

float ComaCounter::_Timer = 0;
bool ComaCounter::IsComa = false;
bool ComaCounter::SpeedUp = false;
int ComaCounter::Speed = 1;
float ComaCounter::SpeedLimit = 0;

namespace {
constexpr platform::Color SpeedUpColor(0, 1, 0, 1);
constexpr platform::Color NormalColor(1, 1, 1, 1);
constexpr int WakeUpHealth = PersonState::MaxHealth / 2;
}  // namespace

void ComaCounter::Reset() {
    _Timer = 0;
    IsComa = false;
    SpeedUp = false;
    Speed = 1;
    SpeedLimit = 0;
}

void ComaCounter::Deserialize(const platform::Fields& fields) {
    fields.Get("world", world);
    fields.Get("comaCounterText", comaCounterText);
    fields.Get("comaCounterText2", comaCounterText2);
}

void ComaCounter::Start() { LoadAndCreditTimeAway(); }

void ComaCounter::WakeUp() {
    // Cleared here too, because Update copies this flag into IsComa and would otherwise resume the
    // coma on the next frame.
    if (auto* w = world.get()) w->ComaState = false;
    IsComa = false;
    PlayerPrefs::SetString(::ComaState::ComaKey, "false");
    PersonState::SetHealth(WakeUpHealth);
    _Timer = 0;
    SpeedUp = false;
    SpeedLimit = 0;
    Speed = 1;
}

void ComaCounter::LoadAndCreditTimeAway() {
    _Timer = PlayerPrefs::GetFloat(::ComaState::TimerKey, 0.0f);
    // A negative time would stretch the coma beyond its hour, and NaN would never compare as
    // having reached ComaLimit.
    if (!std::isfinite(_Timer) || _Timer < 0) _Timer = 0;
    IsComa = PlayerPrefs::GetString(::ComaState::ComaKey, "false") == "true";
    auto seconds = DataKeeper::SecondsSinceStamp(std::string(::ComaState::OutTimeKey), "ComaCounter");
    if (!seconds || *seconds < 0 || !IsComa) return;
    if (platform::Device::Reachability() == platform::NetworkReachability::NotReachable) {
        platform::Log::Info("Connection lost");
        return;
    }
    // A stored 3000 s plus 700 s away gives 3700, past the 3600 limit, so the survivor wakes
    // during the load.
    _Timer += static_cast<float>(*seconds);
    if (_Timer >= ComaLimit) WakeUp();
}

void ComaCounter::Save() {
    std::string stamp = platform::Clock::Format(NISTTime::GetNISTDate());
    PlayerPrefs::SetString(::ComaState::ComaKey, IsComa ? "true" : "false");
    PlayerPrefs::SetFloat(::ComaState::TimerKey, SpeedUp ? SpeedLimit : _Timer);
    PlayerPrefs::SetString(::ComaState::OutTimeKey, stamp);
}

void ComaCounter::ShowRemaining() {
    float remaining = ComaLimit - _Timer;
    std::string text = remaining < 0 ? "00:00:00" : ComaSheduler::FormatRemaining(remaining);
    if (auto* t = comaCounterText.get()) t->SetText(text);
    if (auto* t = comaCounterText2.get()) t->SetText(text);
}

void ComaCounter::Update() {
    if (!world)
        if (auto* tagged = platform::GameObject::FindWithTag("WorldControl")) world = tagged->GetComponent<WorldControl>();
    // While no WorldControl is found this is false, and the clock stands still.
    IsComa = world && world->ComaState;
    if (IsComa) {
        platform::Color colour = SpeedUp ? SpeedUpColor : NormalColor;
        if (auto* t = comaCounterText.get()) t->color = colour;
        if (auto* t = comaCounterText2.get()) t->color = colour;
        // Chosen before the limit test below, so the frame that ends a speed-up still advances at
        // the fast rate.
        Speed = SpeedUp ? SpeedUpFactor : 1;
        if (SpeedUp && _Timer > SpeedLimit) SpeedUp = false;
        _Timer += platform::Time::DeltaTime() * static_cast<float>(Speed);
        if (_Timer >= ComaLimit) WakeUp();
    }
    ShowRemaining();
}

void ComaCounter::OnApplicationPause(bool paused) {
    if (paused)
        Save();
    else
        LoadAndCreditTimeAway();
}

void ComaCounter::OnApplicationQuit() { Save(); }

void ComaCounter::OnDestroy() { Save(); }

/*
 * Runs a once-a-second check that starts one of two scale routines: Pulse while energy is low,
 * Settle once it is not. The pulsing_ and settling_ flags keep a second copy of either from
 * starting beside the first.
 */
#include "survivor/AddEnergyAnimate.h"

#include "platform/GameObject.h"
#include "platform/Mathf.h"
#include "platform/Time.h"
#include "survivor/PersonState.h"

void AddEnergyAnimate::Start() { StartCoroutine(Check()); }

bool AddEnergyAnimate::AtRest() const {
    const auto& s = gameObject().transform.localScale;
    return s.x == 1 && s.y == 1 && s.z == 1;
}

platform::Routine AddEnergyAnimate::Check() {
    for (;;) {
        co_await platform::WaitForSeconds(CheckSeconds);
        if (PersonState::GetEnergy() < LowStamina) {
            if (!pulsing_) StartCoroutine(Pulse());
        } else if (!settling_) {
            StartCoroutine(Settle());
        }
    }
}

platform::Routine AddEnergyAnimate::Pulse() {
    pulsing_ = true;
    for (;;) {
        co_await platform::WaitForSeconds(StepSeconds);
        if (PersonState::GetEnergy() >= LowStamina) break;
        // The swell rises and falls over 3.2 seconds: at 1.6 the product is 0.4 and the scale 1.4,
        // at 3.2 it is back to 1.
        float swell = 1 + platform::Mathf::PingPong(platform::Time::Now() * PulseRate, PulseAmount);
        auto& scale = gameObject().transform.localScale;
        scale.x = swell;
        scale.y = swell;
    }
    // The scale stays wherever the last step left it; the next check starts Settle to restore it.
    pulsing_ = false;
}

platform::Routine AddEnergyAnimate::Settle() {
    if (AtRest()) co_return;
    settling_ = true;
    while (!AtRest()) {
        co_await platform::WaitForSeconds(StepSeconds);
        // Exact ones are assigned, so the exact comparison in AtRest holds and ends the loop.
        gameObject().transform.localScale = {1, 1, 1};
    }
    settling_ = false;
}

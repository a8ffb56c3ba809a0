// AddEnergyAnimate: makes a stamina display element pulse while stamina is low, calling the
// player's eye to the energy offer, and puts it back to its normal size once stamina recovers.
// It changes nothing but the scale of its own object.
#pragma once
#include "platform/Component.h"
#include "platform/Routine.h"

class AddEnergyAnimate : public platform::Component {
public:
    static constexpr int LowStamina = 8;  // the pulse runs below this
    static constexpr float CheckSeconds = 1.0f;
    static constexpr float StepSeconds = 0.01f;
    static constexpr float PulseRate = 0.25f;   // swell per second of game time
    static constexpr float PulseAmount = 0.4f;  // the largest swell over the normal size

    void Start() override;
    bool Pulsing() const { return pulsing_; }

private:
    bool pulsing_ = false;
    bool settling_ = false;
    platform::Routine Check();
    platform::Routine Pulse();
    platform::Routine Settle();
    bool AtRest() const;
};

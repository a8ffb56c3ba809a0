// ClawLauncher: the claw animation's slow motion, switched on by an event of that animation.
// The time scale stays until something sets it again.
#pragma once
#include "platform/Component.h"
#include "platform/Object.h"

class ClawLauncher : public platform::Component {
public:
    static constexpr float SlowMotion = 0.5f;
    platform::Ref<platform::GameObject> date;  // authored, not read

    ClawLauncher();
    void Deserialize(const platform::Fields& f) override;
    void LaunchClaws();
};

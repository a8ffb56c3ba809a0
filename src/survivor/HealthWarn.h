// HealthWarn: the red alarm of the health bar while the survivor bleeds, is poisoned or is out of
// water. It drives the animator of its own object and leaves a running "use" animation alone.
#pragma once
#include "platform/Component.h"

class HealthWarn : public platform::Component {
public:
    void Update() override;
};

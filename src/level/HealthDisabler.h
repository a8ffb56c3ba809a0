// HealthDisabler: switches off the button on its object when the level opens with the survivor
// at zero health. It looks once and never switches the button on again.
#pragma once
#include "platform/Component.h"

class HealthDisabler : public platform::Component {
public:
    void Start() override;
};

// ClawDisabler: ends the claw animation's slow motion and hides the claw panel, from an event of
// that animation.
#pragma once
#include "platform/Component.h"
#include "platform/Object.h"

class ClawDisabler : public platform::Component {
public:
    platform::Ref<platform::GameObject> clawPanel;

    ClawDisabler();
    void Deserialize(const platform::Fields& f) override;
    void DisClaws();
};

// LaunchText: plays the "logos" animation of a title text, for an animation event or a button.
#pragma once
#include "platform/Component.h"
#include "platform/Object.h"

class LaunchText : public platform::Component {
public:
    platform::Ref<platform::GameObject> TextAnimator;

    LaunchText();
    void PlayTextAnim();
    void Deserialize(const platform::Fields& f) override;
};

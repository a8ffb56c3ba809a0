// Scaler: fits the canvas of its own object to the screen: the scale factor is the screen height
// over the 1280 pixels the screens are laid out for.
#pragma once
#include "platform/Component.h"

class Scaler : public platform::Component {
public:
    static constexpr float ReferenceHeight = 1280.0f;
    void Start() override;
};

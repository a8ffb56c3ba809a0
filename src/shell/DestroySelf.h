// DestroySelf: removes its own object when its particle effect has died out, or when an animation
// event or a button calls destroySelf.
#pragma once
#include "platform/Component.h"

class DestroySelf : public platform::Component {
public:
    DestroySelf();
    void destroySelf();
    void Update() override;
};

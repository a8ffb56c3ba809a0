// StopAnim: puts its own animator back to its "idle" state, for an animation event that ends a loop.
#pragma once
#include "platform/Component.h"

class StopAnim : public platform::Component {
public:
    StopAnim();
    void StopAnim2();
};

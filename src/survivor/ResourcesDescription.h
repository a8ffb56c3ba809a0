// ResourcesDescription: a description window that freezes game time while it is open, so the
// survivor's ticks and the coma clock wait for the player to read.
#pragma once
#include "platform/Component.h"

class ResourcesDescription : public platform::Component {
public:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
};

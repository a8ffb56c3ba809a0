// IOSProjectConfig: the iOS build's configuration asset. The iOS variant has no settings of its
// own, so it is the shared part alone; nothing in the game reads it.
#pragma once
#include "services/ProjectConfig.h"

struct IOS {};

class IOSProjectConfig : public ProjectConfig {
public:
    ::IOS IOS;
    void Apply() {}
};

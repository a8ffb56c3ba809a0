// CrystalReward: the crystal gift window, shown until the player closes it once. The gift itself
// comes from the window's gift buttons (ButtonMethods); this only remembers the window was closed.
#pragma once
#include "platform/Component.h"

class CrystalReward : public platform::Component {
public:
    static constexpr const char* CollectedKey = "CrystalRewardCollected";

    void Ok();

    CrystalReward();
    void Start() override;
};

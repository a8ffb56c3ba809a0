// DisablerButton: a crystal-priced button that opens unusable when the player has fewer than 20
// crystals; nothing makes it usable again while it is shown.
#pragma once
#include "platform/Component.h"

class DisablerButton : public platform::Component {
public:
    static constexpr int MinimumCrystals = 20;
    void Start() override;
};

// CrystalsText: shows the player's crystals on the label of its own object, kept current every
// frame, so a shop or a priced window always shows what the player can spend.
#pragma once
#include "platform/Component.h"

class CrystalsText : public platform::Component {
public:
    void Update() override;
    void Start() override { Update(); }

private:
    int shown_ = -1;
};

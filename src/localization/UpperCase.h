// UpperCase: keeps the label of its own object in capitals, also when other code changes its
// text later (prices, timers): it re-capitalises every KeepUpperInterval of game time while
// enabled, so it pauses with the game. It must never change anything but the letters' case.
#pragma once
#include "platform/Component.h"
#include "platform/Object.h"
#include "platform/Routine.h"

namespace platform {
class Text;
}

class UpperCase : public platform::Component {
public:
    static constexpr float KeepUpperInterval = 0.01f;

    void OnEnable() override;

private:
    platform::Routine KeepUpper();
    void Capitalise();

    platform::Ref<platform::Text> TextComponent;
    bool AllUp = false;
};

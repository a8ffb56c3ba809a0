// HintPulse: the hinted piece grows and shrinks until the next swap. It records each piece type's
// rest scale the first time a piece of it is hinted and puts every piece of a recorded type back
// to it when the hint stops. Which piece is hinted is the controller's choice.
#pragma once
#include "platform/Object.h"
#include "platform/Routine.h"

namespace platform {
class GameObject;
}
class GameSystem;

class HintPulse {
public:
    // Starts pulsing the controller's HighlightedBlock (once the board has been full).
    static void Start(GameSystem& sys);
    // Stops the pulse and the pending start, restoring the recorded scales.
    static void Stop(GameSystem& sys);

private:
    // Every HintPulsePeriod of game time while the hint stands.
    static platform::Routine Pulse(platform::Ref<GameSystem> system, platform::Ref<platform::GameObject> target);
};

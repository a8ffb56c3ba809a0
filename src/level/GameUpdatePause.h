// GameUpdatePause: counts the removal effects alive in the level and keeps the controller's
// pause flag set while any is. No rule of the board reads the flag; it must never stop the board.
#pragma once
#include "platform/Component.h"
#include "platform/Object.h"

class GameSystem;

class GameUpdatePause : public platform::Component {
public:
    static int LiveCount;  // process-wide; back to 0 when the last counted effect goes
    platform::Ref<GameSystem> _gameSystem;

    GameUpdatePause();
    void Awake() override;
    void OnDestroy() override;
    // The named message "SetGameSystem", sent by the effect's maker right after making it.
    void SetGameSystem(GameSystem* system);

    static void Reset() { LiveCount = 0; }
};

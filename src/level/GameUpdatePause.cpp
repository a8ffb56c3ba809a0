/*
 * Awake raises a shared count, SetGameSystem then sets the controller's flag, and the last
 * OnDestroy clears it.
 */
#include "level/GameUpdatePause.h"

#include "level/GameSystem.h"

int GameUpdatePause::LiveCount = 0;

GameUpdatePause::GameUpdatePause() {
    Expose("SetGameSystem", [this](const platform::MessageArg& a) {
        platform::GameObject* o = a.AsObject();
        // The global controller stands in only when the message carries no object.
        SetGameSystem(o ? o->GetComponent<GameSystem>() : GameSystem::instance.get());
    });
}

void GameUpdatePause::Awake() { ++LiveCount; }

void GameUpdatePause::SetGameSystem(GameSystem* system) {
    _gameSystem = system;
    if (system && LiveCount > 0) system->_updatePause = true;
}

void GameUpdatePause::OnDestroy() {
    --LiveCount;
    // With two effects alive, the first to go leaves 1 and returns here, so the flag stays set.
    if (LiveCount > 0) return;
    if (auto* s = _gameSystem.get()) s->_updatePause = false;
    LiveCount = 0;
}

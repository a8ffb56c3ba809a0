/*
 * Tests the live score strictly against the target: with a target of 100, a score of 100 fails and
 * 101 wins.
 */
#include "level/conditions/GameClearCondition_Score.h"

#include "level/GameSystem.h"

void GameClearCondition_Score::Deserialize(const platform::Fields& f) { f.Get("_targetScore", _targetScore); }

bool GameClearCondition_Score::isClear() {
    // Uses the shared instance when _system is unset; with neither, the condition does not hold.
    const GameSystem* system = _system ? _system.get() : GameSystem::instance.get();
    return system && _targetScore < system->_score;
}

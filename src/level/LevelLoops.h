// LevelLoops: the level controller's timed loops, each waiting on game time (so a window that
// pauses the game pauses them): the fill check until the board is first full, the input poll and
// the game-process tick. Each ends when its controller goes.
#pragma once
#include "platform/Object.h"
#include "platform/Routine.h"

class GameSystem;

class LevelLoops {
public:
    // Every FillCheckPeriod until every board cell holds a piece; then the board counts as full.
    static platform::Routine FillCheck(platform::Ref<GameSystem> self);
    // Every InputPeriod: one input step.
    static platform::Routine Input(platform::Ref<GameSystem> self);
    // Every GameProcessPeriod: one game-process tick.
    static platform::Routine Process(platform::Ref<GameSystem> self);
};

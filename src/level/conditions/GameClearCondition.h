// GameClearCondition: the abstract win condition of a level. The level controller polls every
// condition it lists each game-process tick and opens the win window when one holds.
// A condition never opens windows or pays loot itself; it only answers whether it holds.
#pragma once
#include "platform/Component.h"
#include "platform/Vector.h"

class GameSystem;

class GameClearCondition : public platform::Component {
public:
    enum class ClearType { SCORE = 0, REMOVEBLOCKS = 1, COLLECT9ITEMS = 2, TURNS = 3 };

    // The level controller; set by the controller when it creates the level's conditions.
    platform::Ref<GameSystem> _system;

    // True while the condition holds. Polled every 0.05 s of game time, also after the win.
    virtual bool isClear() = 0;
    virtual ClearType clearType() = 0;

    // World point where the next flying copy of a credited goal piece starts. The controller writes
    // it for every piece of a matched group before it reports the group, so it ends at the group's
    // last piece. Shared by every piece-goal condition (the collect and the remove-pieces goals
    // read it under their own class names).
    static platform::Vector2 FakeBlock_SpawnPos;
};

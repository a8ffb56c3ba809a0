// GameOverCondition_Move: the level is lost when its moves run out, one per swap that made a
// match. Only the five-more-moves offer and its video raise the moves again.
#pragma once
#include "level/conditions/GameOverCondition.h"

class GameOverCondition_Move : public GameOverCondition {
public:
    int _move = 0;  // moves left

    void Deserialize(const platform::Fields& f) override;
    bool isOver() override { return _move <= 0; }
    // "move" uses one move; any other text is ignored.
    void message(std::string type) override;
    OverType overType() override { return OverType::MOVE; }
};

// GameOverCondition_Time: the level is lost when its seconds run out. The clock is game time, so
// it stands still while a window has frozen the game; it keeps running below 0.
#pragma once
#include "level/conditions/GameOverCondition.h"

class GameOverCondition_Time : public GameOverCondition {
public:
    float _time = 0;  // seconds left

    void Deserialize(const platform::Fields& f) override;
    void Update() override;
    bool isOver() override { return _time <= 0; }
    void message(std::string /*type*/) override {}
    OverType overType() override { return OverType::TIME; }
};

// GameClearCondition_Score: the level is won once the score beats a target. It only compares;
// the controller keeps the score.
#pragma once
#include "level/conditions/GameClearCondition.h"

class GameClearCondition_Score : public GameClearCondition {
public:
    int _targetScore = 0;  // the score to beat: reaching it is not enough

    void Deserialize(const platform::Fields& f) override;
    bool isClear() override;
    ClearType clearType() override { return ClearType::SCORE; }
};

// ClearConditionUI: a world-space display of the level's first clear condition: the goal pieces
// with their counts left, or the score against its target with up to three stars. It stops for
// good once the condition is met.
#pragma once
#include <vector>

#include "level/conditions/ConditionUI.h"
#include "level/conditions/GameClearCondition.h"

class ClearConditionUI : public ConditionUI {
public:
    platform::Ref<GameClearCondition> _clearCondition;
    GameClearCondition::ClearType type = GameClearCondition::ClearType::SCORE;
    std::vector<platform::Ref<platform::GameObject>> star;
    std::vector<platform::Ref<platform::TextMesh>> _text;
    bool fin = false;

    void Deserialize(const platform::Fields& f) override;
    void Awake() override;
    void Update() override;
    // Goal i's value text and picture positions: two columns, two goals per row, top down.
    static platform::Vector2 GoalTextPos(int i);
    static platform::Vector2 GoalSpritePos(int i);
    // How many stars a score has earned against its target (at most `stars`).
    static int StarsFor(int score, int target, int stars);
};

// OverConditionUI: a world-space display of the level's first over condition: the moves or the
// whole seconds left. It stops for good once the level is lost.
#pragma once
#include "level/conditions/ConditionUI.h"
#include "level/conditions/GameOverCondition.h"

class OverConditionUI : public ConditionUI {
public:
    platform::Ref<GameOverCondition> _overCondition;
    GameOverCondition::OverType type = GameOverCondition::OverType::MOVE;
    platform::Ref<platform::TextMesh> _text;
    bool fin = false;

    void Awake() override;
    void Update() override;
};

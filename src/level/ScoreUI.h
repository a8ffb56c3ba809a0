// ScoreUI: the level's score label. It shows the score the controller reports at the end of each
// match pass; removals outside a pass (a tapped special, a boost) show with the next pass.
#pragma once
#include "level/GameSystemMessage.h"

namespace platform {
class Text;
}

class ScoreUI : public GameSystemMessage {
public:
    platform::Ref<platform::Text> _text;

    void Awake() override;
    void MoveBlock() override {}
    void UpdateScore(int score) override;
    void RemoveBlock(int /*type*/) override {}
    void RemoveThreeOrMore(int /*type*/) override {}
};

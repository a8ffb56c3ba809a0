// GameClearCondition_Moves: the level is won by outlasting a number of turns, one per swap that
// made a match. It shows the turns left on its counter and ignores piece credits.
#pragma once
#include <string>

#include "level/conditions/GameClearCondition.h"
#include "platform/Object.h"

namespace platform {
class Text;
}

class GameClearCondition_Moves : public GameClearCondition {
public:
    platform::Ref<platform::Text> Counter;
    int turns = 0;

    GameClearCondition_Moves();
    void Deserialize(const platform::Fields& f) override;
    void Awake() override;
    void Start() override { Show(); }

    bool isClear() override { return turns <= 0; }
    ClearType clearType() override { return ClearType::TURNS; }
    // "move" counts one turn; any other text is ignored.
    void message(const std::string& type);
    void RemoveThreeOrMoreType(int /*type*/) {}

private:
    void Show();
};

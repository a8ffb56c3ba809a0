/*
 * Takes one turn off for each "move" message and rewrites the counter at once, so the text and the
 * number tested by isClear stay in step.
 */
#include "level/conditions/GameClearCondition_Moves.h"

#include "platform/Fields.h"
#include "platform/ui/Text.h"

GameClearCondition_Moves::GameClearCondition_Moves() {
    Expose("message", &GameClearCondition_Moves::message);
    Expose("RemoveThreeOrMoreType", &GameClearCondition_Moves::RemoveThreeOrMoreType);
}

void GameClearCondition_Moves::Deserialize(const platform::Fields& f) {
    f.Get("turns", turns);
    f.Get("Counter", Counter);
}

void GameClearCondition_Moves::Awake() { Show(); }

void GameClearCondition_Moves::message(const std::string& type) {
    if (type != "move") return;
    --turns;
    Show();
}

void GameClearCondition_Moves::Show() {
    // The counter is optional; without one the turns still count down.
    if (auto* t = Counter.get()) t->SetText(std::to_string(turns));
}

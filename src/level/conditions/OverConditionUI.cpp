/*
 * Finds one over condition on waking, builds a caption and a value text for it, and copies its
 * remaining amount into the value each frame. The frame that finds the condition over enlarges the
 * display, writes the value a last time and sets the flag that ends later updates.
 */
#include "level/conditions/OverConditionUI.h"

#include "localization/Localizator.h"
#include <string>

#include "level/conditions/GameOverCondition_Move.h"
#include "level/conditions/GameOverCondition_Time.h"
#include "platform/Engine.h"

using Anchor = platform::TextMesh::Anchor;

void OverConditionUI::Awake() {
    _overCondition = platform::FindObjectOfType<GameOverCondition>();
    auto* c = _overCondition.get();
    if (!c) return;
    type = c->overType();
    // Only moves and time have a caption; for other kinds the key is empty and a blank text is
    // made.
    const char* key = type == GameOverCondition::OverType::MOVE ? "Level.Goal.Moves"
                      : type == GameOverCondition::OverType::TIME ? "Level.Goal.Time"
                                                                   : "";
    MakeText(*key ? Localizator::GetTextValue(key) : std::string(), {0, 0.2f}, 40, platform::Color::Black(), Anchor::MiddleCenter);
    _text = MakeText("0", {0, -0.2f}, 30, platform::Color::Black(), Anchor::MiddleCenter);
}

void OverConditionUI::Update() {
    auto* c = _overCondition.get();
    if (fin || !c) return;
    if (c->isOver()) {
        // There is no return here, so the final number still reaches the text below.
        Finish();
        fin = true;
    }
    auto* t = _text.get();
    if (!t) return;
    // The cast picks the field to show; whole seconds are cut, so 9.7 reads 9, and the other kinds
    // show an empty text.
    if (auto* m = dynamic_cast<GameOverCondition_Move*>(c))
        t->text = std::to_string(m->_move);
    else if (auto* s = dynamic_cast<GameOverCondition_Time*>(c))
        t->text = std::to_string(static_cast<int>(s->_time));
    else
        t->text.clear();
}

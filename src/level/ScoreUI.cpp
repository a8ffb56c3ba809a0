/*
 * Caches the text component on waking and writes reported scores into it.
 */
#include "level/ScoreUI.h"

#include <string>

#include "platform/GameObject.h"
#include "platform/ui/Text.h"

void ScoreUI::Awake() { _text = GetComponent<platform::Text>(); }

void ScoreUI::UpdateScore(int score) {
    if (_text) _text->SetText(std::to_string(score));
}

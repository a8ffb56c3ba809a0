/*
 * Builds the goal display once in Awake, then refreshes it from the live condition on each Update.
 * Awake chooses between a grid of pieces with counts and a score line, and stores the texts in
 * _text in the order Update writes them. When the condition is met, fin ends the refreshing.
 * Without a condition in the scene, nothing is built or updated.
 */
#include "level/conditions/ClearConditionUI.h"

#include "localization/Localizator.h"
#include <string>

#include "level/Blocks.h"
#include "level/conditions/GameClearCondition_Blocks.h"
#include "level/conditions/GameClearCondition_Score.h"
#include "level/GameSystem.h"
#include "level/PiecePrototype.h"
#include "platform/Engine.h"
#include "platform/Fields.h"

using Anchor = platform::TextMesh::Anchor;

namespace {
constexpr float ColumnStep = 0.53f;
constexpr float RowStep = -0.4f;
constexpr float TextLeft = -0.17f;
constexpr float SpriteLeft = -0.4f;
constexpr float TopRow = 0.2f;
constexpr platform::Vector3 EarnedStarScale{0.82f, 0.9f, 0};
}  // namespace

void ClearConditionUI::Deserialize(const platform::Fields& f) {
    ConditionUI::Deserialize(f);
    f.Get("star", star);
}

// Goal 3 sits in column 1, row 1: its text lands at x 0.53 - 0.17 = 0.36, y -0.4 + 0.2 = -0.2.
platform::Vector2 ClearConditionUI::GoalTextPos(int i) { return {(i % 2) * ColumnStep + TextLeft, (i / 2) * RowStep + TopRow}; }
platform::Vector2 ClearConditionUI::GoalSpritePos(int i) {
    return {(i % 2) * ColumnStep + SpriteLeft, (i / 2) * RowStep + TopRow};
}

int ClearConditionUI::StarsFor(int score, int target, int stars) {
    int n = 0;
    // A star needs the score to pass a third of the target, not just reach it: with target 300, a
    // score of 100 gives limit 0 and no star, 101 gives one, 201 two and 301 three. A zero target
    // would divide by zero, so there any positive score earns every star and any other score none.
    double limit = target == 0 ? (score > 0 ? 1e9 : -1) : static_cast<double>(score) / target * 3.0 - 1.0;
    while (n < stars && n < limit) ++n;
    return n;
}

void ClearConditionUI::Awake() {
    _clearCondition = platform::FindObjectOfType<GameClearCondition>();
    auto* c = _clearCondition.get();
    if (!c) return;
    type = c->clearType();
    if (type == GameClearCondition::ClearType::REMOVEBLOCKS) {
        auto* goals = dynamic_cast<GameClearCondition_Blocks*>(c);
        // Must run before _types and _blocks are read below.
        if (goals) goals->EnsurePieces();
        for (int i = 0; goals && i < static_cast<int>(goals->_types.size()); ++i) {
            // The "30" is a placeholder that Update overwrites with the count. One text is added
            // per goal, so _text[i] belongs to goal i.
            _text.emplace_back(MakeText("30", GoalTextPos(i), 30, platform::Color::Black(), Anchor::MiddleCenter));
            const Blocks* piece = i < static_cast<int>(goals->_blocks.size()) ? goals->_blocks[i].get() : nullptr;
            MakeSprite(PiecePrototype::SpriteOf(piece), GoalSpritePos(i));
        }
    } else if (type == GameClearCondition::ClearType::SCORE) {
        MakeText(Localizator::GetTextValue("Level.Goal.Score"), {0, 0.2f}, 40, platform::Color::Black(), Anchor::MiddleCenter);
        _text.emplace_back(MakeText("", {0, -0.2f}, 30, platform::Color::Black(), Anchor::MiddleCenter));
    }
}

void ClearConditionUI::Update() {
    auto* c = _clearCondition.get();
    if (fin || !c) return;
    if (c->isClear()) {
        Finish();
        // No return here: this last pass still writes the final numbers, and the next Update stops
        // at the top.
        fin = true;
    }
    if (type == GameClearCondition::ClearType::REMOVEBLOCKS) {
        auto* goals = dynamic_cast<GameClearCondition_Blocks*>(c);
        for (size_t i = 0; goals && i < goals->_count.size() && i < _text.size(); ++i)
            if (auto* t = _text[i].get()) t->text = std::to_string(goals->_count[i]);
    } else if (type == GameClearCondition::ClearType::SCORE) {
        auto* target = dynamic_cast<GameClearCondition_Score*>(c);
        // The condition's own system comes first, the global instance second; with neither, the
        // score reads 0.
        const GameSystem* system = c->_system ? c->_system.get() : GameSystem::instance.get();
        int score = system ? system->nowScore() : 0;
        int goal = target ? target->_targetScore : 0;
        int earned = StarsFor(score, goal, static_cast<int>(star.size()));
        // Stars are only ever scaled up here, so one already earned keeps its scale if the score
        // falls.
        for (int i = 0; i < earned; ++i)
            if (auto* s = star[static_cast<size_t>(i)].get()) s->transform.localScale = EarnedStarScale;
        if (!_text.empty())
            if (auto* t = _text[0].get()) t->text = std::to_string(score) + "/" + std::to_string(goal);
    }
}

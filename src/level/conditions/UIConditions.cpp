/*
 * Builds the cells for the level's goals and limits at the start and then keeps their texts in
 * step with the conditions behind them. Start records the kinds of condition, makes the cells and
 * stores the opening counts; Update walks the recorded kinds and reads live values through the
 * references that Watch keeps. The opening counts also serve ExtractAllResources and GetResource,
 * so credits during play do not change what those two give.
 */
#include "level/conditions/UIConditions.h"

#include <cmath>
#include <cstdio>

#include "level/Blocks.h"
#include "level/PiecePrototype.h"
#include "level/UIReward.h"
#include "level/conditions/GameClearCondition_Blocks.h"
#include "level/conditions/GameClearCondition_Score.h"
#include "level/conditions/GameOverCondition_Move.h"
#include "level/conditions/GameOverCondition_Time.h"
#include "platform/Engine.h"
#include "platform/SceneLoader.h"
#include "survivor/PersonResources.h"
#include "survivor/ResourceAdapter.h"

using platform::GameObject;

void UIConditions::Deserialize(const platform::Fields& f) {
    f.Get("GameClearConditionObject", GameClearConditionObject);
    f.Get("GameOverConditionObject", GameOverConditionObject);
    f.Get("TurnPrefab", TurnPrefab);
    f.Get("GoalPrefab", GoalPrefab);
    f.Get("BarPanel", BarPanel);
    f.Get("BackPackPanel", BackPackPanel);
    std::string sprite;
    f.Get("TurnSprite", sprite);
    if (!sprite.empty()) TurnSprite = platform::Sprite::Get(sprite);
    // Emptied before it is used again, so the turn sprite's name cannot carry over to the time
    // sprite.
    sprite.clear();
    f.Get("TimeSprite", sprite);
    if (!sprite.empty()) TimeSprite = platform::Sprite::Get(sprite);
    f.Get("BarOffset", BarOffset);
}

template <class T>
T* UIConditions::Find(const platform::Ref<GameObject>& holder) const {
    // A holder that exists decides alone: the scene is not searched even when the holder has no T.
    if (auto* o = holder.get()) return o->GetComponent<T>();
    return platform::FindObjectOfType<T>();
}

namespace {
// Tenths, cut towards zero: a countdown never shows more time than is left, and a limit that has
// run out (the clock may step past zero) stands at zero.
double ShownTime(float seconds) {
    // Cutting the tenths turns 12.39 into 12.3 and 0.05 into 0, where rounding could show more
    // than is left.
    double tenths = std::trunc(static_cast<double>(seconds) * 10.0) / 10.0;
    return tenths > 0 ? tenths : 0;  // no "-1.0", no "-0.0"
}

// Kept apart from ShownTime so that Update can pass on the cut number and leave the formatting to
// a callback.
std::string TimeTextOf(double shown) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.1f", shown);
    return buf;
}
}  // namespace

std::string UIConditions::TimeText(float seconds) { return TimeTextOf(ShownTime(seconds)); }

UIReward* UIConditions::MakeCell(const platform::TemplateRef& templ, bool placeAtBarPoint) {
    // Without a template or a bar there is no cell, so callers must test the result for null.
    if (!templ || !BarPanel) return nullptr;
    GameObject* o = platform::Instantiate(templ, BarPanel.get());
    if (!o) return nullptr;
    // Spacing follows the cell's own height: a height of 50 and a BarOffset of 10 put neighbours
    // 60 apart.
    float step = o->RectSize().y + BarOffset;
    if (placeAtBarPoint) {
        o->rect().anchoredPosition = BarPoint;
        // BarPoint is the place of the next goal cell, so each cell made this way moves it one
        // step down.
        BarPoint.y -= step;
    } else {
        // The moves and the time left stand in a column of their own, from the template's place
        // downwards, so the goal column starts at the top in every level.
        o->rect().anchoredPosition.y -= limitCells_ * step;
        // Counted after placing, so the first limit cell keeps the template's place and the second
        // stands one step lower.
        ++limitCells_;
    }
    // An object without a UIReward gives null here, yet it has already taken its place in the
    // column.
    return o->GetComponent<UIReward>();
}

void UIConditions::Start() {
    // The conditions are found on their holders, else anywhere in the level, so that a level whose
    // conditions the controller made from its level file needs no paths.
    std::vector<GameClearCondition*> clears;
    std::vector<GameOverCondition*> overs;
    if (auto* o = GameClearConditionObject.get())
        clears = o->GetComponents<GameClearCondition>();
    else
        clears = platform::FindObjectsOfType<GameClearCondition>();
    if (auto* o = GameOverConditionObject.get())
        overs = o->GetComponents<GameOverCondition>();
    else
        overs = platform::FindObjectsOfType<GameOverCondition>();
    // The kinds are recorded once; Update goes by these lists, so a kind that first appears later
    // gets no cell.
    for (auto* c : clears) ClearTypeCondition.push_back(c->clearType());
    for (auto* c : overs) OverTypeCondition.push_back(c->overType());

    auto* moves = Find<GameOverCondition_Move>(GameOverConditionObject);
    auto* time = Find<GameOverCondition_Time>(GameOverConditionObject);
    // Limits are built before goals because the backpack case further down looks at turnObject and
    // timeObject to decide whether the bar may be hidden.
    for (auto type : OverTypeCondition) {
        if (type == GameOverCondition::OverType::MOVE && moves) {
            turnObject = MakeCell(TurnPrefab, false);
            if (turnObject) {
                turnObject->SetImage(TurnSprite);
                turnObject->SetText(std::to_string(moves->_move));
            }
        } else if (type == GameOverCondition::OverType::TIME && time) {
            // Shares the template of the moves cell; without a TimeSprite the picture is switched
            // off rather than left as the template has it.
            timeObject = MakeCell(TurnPrefab, false);
            if (timeObject) {
                if (TimeSprite)
                    timeObject->SetImage(TimeSprite);
                else if (auto* img = timeObject->Image.get())
                    img->SetActive(false);
                timeObject->SetText(TimeText(time->_time));
            }
        }
    }

    auto* target = Find<GameClearCondition_Score>(GameClearConditionObject);
    auto* goals = Find<GameClearCondition_Blocks>(GameClearConditionObject);
    for (auto type : ClearTypeCondition) {
        if (type == GameClearCondition::ClearType::SCORE && target) {
            score = MakeCell(GoalPrefab, true);
            if (score) {
                // A score goal has no piece to picture, so the cell shows the number alone.
                if (auto* img = score->Image.get()) img->SetActive(false);
                score->SetText(std::to_string(target->_targetScore));
            }
        } else if (type == GameClearCondition::ClearType::REMOVEBLOCKS && goals) {
            // Must run before _blocks is read: the goal pieces may not exist yet, or may have been
            // cleared when the level opened.
            goals->EnsurePieces();
            // The counts at this moment become the totals that progress is measured against, so
            // they must be copied before credits lower them.
            max = goals->_count;
            for (size_t i = 0; i < goals->_count.size() && i < goals->_blocks.size(); ++i) {
                const Blocks* piece = goals->_blocks[i].get();
                // A goal without a piece is entered as type 0 instead of being skipped, which
                // keeps the following goals at their own index.
                int t = piece ? piece->_type : 0;
                int c = goals->_count[i];
                FirstValues.emplace_back(t, c);
                UIReward* cell = MakeCell(GoalPrefab, true);
                // Added even when the cell is null, because Update pairs cell i with goal i.
                RemoveBlocksCount.emplace_back(cell);
                if (cell) {
                    cell->SetImage(PiecePrototype::SpriteOf(piece));
                    cell->SetText(std::to_string(max[i] - c) + "/" + std::to_string(max[i]));
                    cell->type = t;
                }
                ResourceBlocks.emplace_back(t, Resource{c, PiecePrototype::SpriteOf(piece)});
            }
        } else if (type == GameClearCondition::ClearType::COLLECT9ITEMS) {
            // The backpack takes the goals' place; a move or time limit stays in sight beside it.
            if (auto* p = BarPanel.get(); p && !turnObject && !timeObject) p->SetActive(false);
            if (auto* p = BackPackPanel.get()) p->SetActive(true);
        }
    }
}

void UIConditions::Watch() {
    // The searches run again only when Alive() differs from the number stored after the last
    // round, which spares looking up all four conditions on every frame.
    if (watched_.found && watched_.Alive() == watched_.count) return;
    watched_.found = true;
    watched_.score = Find<GameClearCondition_Score>(GameClearConditionObject);
    watched_.goals = Find<GameClearCondition_Blocks>(GameClearConditionObject);
    watched_.moves = Find<GameOverCondition_Move>(GameOverConditionObject);
    watched_.time = Find<GameOverCondition_Time>(GameOverConditionObject);
    // Taken after the four lookups, since it is the number the next call compares with.
    watched_.count = watched_.Alive();
}

void UIConditions::Update() {
    Watch();
    for (auto type : ClearTypeCondition) {
        if (type == GameClearCondition::ClearType::SCORE) {
            if (auto* t = watched_.score.get(); t && score) {
                int target = t->_targetScore;
                // The cell gets the bare number and a callback that builds its text; the target is
                // captured by value, so the callback does not depend on the condition.
                score->ShowValue(target, 0, [target] { return std::to_string(target); });
            }
        } else if (type == GameClearCondition::ClearType::REMOVEBLOCKS) {
            auto* goals = watched_.goals.get();
            if (!goals) continue;
            // The loop stops at the shortest of the three lists, since the condition's counts are
            // its own and max and the cells date from Start.
            for (size_t i = 0; i < goals->_count.size() && i < max.size() && i < RemoveBlocksCount.size(); ++i)
                if (auto* cell = RemoveBlocksCount[i].get()) {
                    // Here left is the amount already matched, not the amount missing: a total of
                    // 10 with 4 still needed gives 6 and the text 6/10.
                    int left = max[i] - goals->_count[i], of = max[i];
                    cell->ShowValue(left, of, [left, of] { return std::to_string(left) + "/" + std::to_string(of); });
                }
            // The type is read again every frame because EnsurePieces can replace the goal pieces
            // after Start; a missing piece leaves the cell's type as it was.
            for (size_t i = 0; i < goals->_blocks.size() && i < RemoveBlocksCount.size(); ++i)
                if (auto* cell = RemoveBlocksCount[i].get(); cell && goals->_blocks[i])
                    cell->type = goals->_blocks[i]->_type;
        }
    }
    for (auto type : OverTypeCondition) {
        if (type == GameOverCondition::OverType::MOVE) {
            if (auto* m = watched_.moves.get(); m && turnObject) {
                int moves = m->_move;
                turnObject->ShowValue(moves, 0, [moves] { return std::to_string(moves); });
            }
        } else if (type == GameOverCondition::OverType::TIME) {
            if (auto* t = watched_.time.get(); t && timeObject) {
                // Cut before it is passed on, so the value changes only with the tenths: 12.39 and
                // 12.31 both give 12.3.
                double shown = ShownTime(t->_time);
                timeObject->ShowValue(shown, 0, [shown] { return TimeTextOf(shown); });
            }
        }
    }
}

bool UIConditions::ExtractAllResources() {
    // payments_ counts the successful calls on this object; once it reaches MaxPayments, further
    // calls pay nothing and return false.
    if (payments_ >= MaxPayments) return false;
    ++payments_;
    // Pays the opening counts, not what is left: a goal that began at 12 pays 12 although its
    // count has dropped to 0 by the win.
    for (const auto& [type, count] : FirstValues)
        PersonResources::AddResource(ResourceAdapter::FieldTypeToPersonResource(type), count);
    return true;
}

UIConditions::Resource UIConditions::GetResource(int type) const {
    // The first entry of a type wins, and its count is the one from Start; an unlisted type gives
    // a default Resource.
    for (const auto& [t, r] : ResourceBlocks)
        if (t == type) return r;
    return {};
}

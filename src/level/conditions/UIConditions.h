// UIConditions: the level's goal display. When the level starts it builds a column of cells from
// the level's conditions (moves or time left, the target score, removed-of-target per goal piece,
// or the backpack in a collect level) and refreshes them every frame. It remembers each goal
// type's target, which the win pays into the inventory: at most twice per level, the win payment
// and one doubling.
#pragma once
#include <utility>
#include <vector>

#include "level/conditions/GameClearCondition.h"
#include "level/conditions/GameOverCondition.h"
#include "platform/Component.h"
#include "platform/Fields.h"
#include "platform/Object.h"
#include "platform/Vector.h"
#include "platform/ui/Sprite.h"

class UIReward;
class GameClearCondition_Score;
class GameClearCondition_Blocks;
class GameOverCondition_Move;
class GameOverCondition_Time;

class UIConditions : public platform::Component {
public:
    struct Resource {
        int count = 0;
        platform::SpriteRef sprite;
    };
    static constexpr float BarOffsetDefault = 30;
    static constexpr int MaxPayments = 2;

    platform::Ref<platform::GameObject> GameClearConditionObject;
    platform::Ref<platform::GameObject> GameOverConditionObject;
    std::vector<GameClearCondition::ClearType> ClearTypeCondition;
    std::vector<GameOverCondition::OverType> OverTypeCondition;
    platform::TemplateRef TurnPrefab;  // the moves-or-time cell
    platform::TemplateRef GoalPrefab;  // the score and goal cells
    platform::Ref<platform::GameObject> BarPanel;
    platform::Ref<platform::GameObject> BackPackPanel;
    platform::SpriteRef TurnSprite;
    platform::SpriteRef TimeSprite;  // the time cell's picture; none hides it
    platform::Vector2 BarPoint{0, 0};
    float BarOffset = BarOffsetDefault;
    platform::Ref<UIReward> score;
    std::vector<platform::Ref<UIReward>> RemoveBlocksCount;
    platform::Ref<UIReward> turnObject, timeObject;
    std::vector<int> max;
    std::vector<std::pair<int, int>> FirstValues;        // goal type -> target, in goal order
    std::vector<std::pair<int, Resource>> ResourceBlocks;  // goal type -> target and picture

    void Deserialize(const platform::Fields& f) override;
    void Start() override;
    void Update() override;

    // Credits every goal type's target to the inventory; false once the payments are used up.
    bool ExtractAllResources();
    int Payments() const { return payments_; }
    // Target and picture of a goal type; (0, none) for a type that is no goal.
    Resource GetResource(int type) const;
    // Seconds left as the cell shows them: with their tenths, so the count visibly runs.
    static std::string TimeText(float seconds);

private:
    int payments_ = 0;
    int limitCells_ = 0;
    // The conditions the display reads every frame, found once (again only when one goes away)
    // rather than by walking the scene each frame.
    struct Watched {
        bool found = false;
        platform::Ref<GameClearCondition_Score> score;
        platform::Ref<GameClearCondition_Blocks> goals;
        platform::Ref<GameOverCondition_Move> moves;
        platform::Ref<GameOverCondition_Time> time;
        int count = 0;  // how many were found: fewer alive means one went away
        int Alive() const { return bool(score) + bool(goals) + bool(moves) + bool(time); }
    } watched_;
    void Watch();
    template <class T>
    T* Find(const platform::Ref<platform::GameObject>& holder) const;
    UIReward* MakeCell(const platform::TemplateRef& templ, bool placeAtBarPoint);
};

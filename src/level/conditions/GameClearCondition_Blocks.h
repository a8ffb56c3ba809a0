// GameClearCondition_Blocks: the level is won once enough pieces of each goal type have been
// matched. Each credit of a matched line lowers its goal and launches a flying copy towards the
// goal display; counts never go below 0 and nothing else of the level is changed here.
#pragma once
#include <vector>

#include "level/conditions/GameClearCondition.h"
#include "platform/Fields.h"

class Blocks;

class GameClearCondition_Blocks : public GameClearCondition {
public:
    std::vector<platform::TemplateRef> _types;  // the goal piece templates
    std::vector<int> _count;                    // credits still needed, one per goal
    std::vector<platform::Ref<Blocks>> _blocks;  // the piece of each goal template, made at creation
    static platform::TemplateRef FakeBlockPrefab;

    GameClearCondition_Blocks();
    void Deserialize(const platform::Fields& f) override;
    void Awake() override;
    void Start() override;

    // Every goal is met; a condition without goals holds at once.
    bool isClear() override;
    ClearType clearType() override { return ClearType::REMOVEBLOCKS; }
    // One credit of a matched line of `type`: the first goal of that type goes down by one (a met
    // goal stays at 0 but still launches a copy). Types that are no goal are ignored.
    void RemoveThreeOrMoreType(int type);
    void BlockToBag(const Blocks& Block);
    // Makes the goal pieces once the goal templates are known; a condition attached to a live
    // object wakes before its fields are read, so readers call this before they look.
    void EnsurePieces();
};

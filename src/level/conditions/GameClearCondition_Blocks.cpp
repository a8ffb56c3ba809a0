/*
 * Counts matched pieces down against the goals, where one index stands for the same goal in the
 * templates, the counts and the goal pieces. A credit comes in under the exposed name, lowers the
 * first goal of its type and launches a copy from the shared spawn point; isClear afterwards only
 * reads the counts.
 */
#include "level/conditions/GameClearCondition_Blocks.h"

#include <algorithm>

#include "level/Blocks.h"
#include "level/FlyingPiece.h"
#include "level/PiecePrototype.h"

platform::TemplateRef GameClearCondition_Blocks::FakeBlockPrefab;

GameClearCondition_Blocks::GameClearCondition_Blocks() {
    Expose("RemoveThreeOrMoreType", &GameClearCondition_Blocks::RemoveThreeOrMoreType);
}

void GameClearCondition_Blocks::Deserialize(const platform::Fields& f) {
    f.Get("_types", _types);
    f.Get("_count", _count);
    if (_count.size() != _types.size())
        f.Error("_count", "needs one count per goal template in _types");
    // Goals without a count get 0, which isClear takes as met: three templates with counts {5, 2}
    // become {5, 2, 0}.
    _count.resize(_types.size(), 0);
}

void GameClearCondition_Blocks::Awake() { EnsurePieces(); }

void GameClearCondition_Blocks::EnsurePieces() {
    // The level clears the pieces standing in its scene when it opens, copies like these included.
    bool lost = std::any_of(_blocks.begin(), _blocks.end(), [](const platform::Ref<Blocks>& b) { return !b; });
    // A single dead reference has the whole list made again, not just the missing entry.
    if (_blocks.size() != _types.size() || lost) _blocks = PiecePrototype::MakeAll(_types, gameObject());
}

void GameClearCondition_Blocks::Start() {
    EnsurePieces();
    FakeBlockPrefab = platform::TemplateRef{FlyingPiece::TemplatePath};
}

bool GameClearCondition_Blocks::isClear() {
    for (size_t i = 0; i < _types.size() && i < _count.size(); ++i)
        if (_count[i] > 0) return false;
    return true;
}

void GameClearCondition_Blocks::RemoveThreeOrMoreType(int type) {
    EnsurePieces();
    for (size_t i = 0; i < _blocks.size() && i < _count.size(); ++i) {
        Blocks* goal = _blocks[i].get();
        if (!goal || goal->_type != type) continue;
        // The clamp keeps a met goal at 0: from 1, two credits give 0 and 0.
        _count[i] = std::max(_count[i] - 1, 0);
        BlockToBag(*goal);
        return;
    }
}

void GameClearCondition_Blocks::BlockToBag(const Blocks& Block) {
    FlyingPiece::Launch(FakeBlockPrefab, Block, FakeBlock_SpawnPos);
}

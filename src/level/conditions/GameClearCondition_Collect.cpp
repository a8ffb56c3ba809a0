/*
 * Fills one shared backpack count from credits of any listed goal type and, on the first poll that
 * finds it full, runs the effects of the win. A credit raises the resource event, launches the
 * flying copy and then lowers the count. The register flag separates that first successful poll
 * from the later ones, which only answer true.
 */
#include "level/conditions/GameClearCondition_Collect.h"

#include <algorithm>

#include "level/Blocks.h"
#include "level/FlyingPiece.h"
#include "level/LevelHooks.h"
#include "level/PiecePrototype.h"
#include "platform/PlayerPrefs.h"
#include "platform/SceneManager.h"
#include "survivor/PersonResources.h"

using platform::PlayerPrefs;

platform::TemplateRef GameClearCondition_Collect::FakeBlockPrefab;

GameClearCondition_Collect::GameClearCondition_Collect() {
    Expose("RemoveThreeOrMoreType", &GameClearCondition_Collect::RemoveThreeOrMoreType);
}

void GameClearCondition_Collect::Deserialize(const platform::Fields& f) {
    f.Get("_types", _types);
    f.Get("_backpack", _backpack);
    if (_backpack < 0) {
        f.Error("_backpack", "must not be negative");
        _backpack = 0;
    }
}

void GameClearCondition_Collect::Awake() { EnsurePieces(); }

void GameClearCondition_Collect::EnsurePieces() {
    // The level clears the pieces standing in its scene when it opens, copies like these included.
    bool lost = std::any_of(_blocks.begin(), _blocks.end(), [](const platform::Ref<Blocks>& b) { return !b; });
    if (_blocks.size() != _types.size() || lost) _blocks = PiecePrototype::MakeAll(_types, gameObject());
}

void GameClearCondition_Collect::Start() {
    EnsurePieces();
    FakeBlockPrefab = platform::TemplateRef{FlyingPiece::TemplatePath};
}

void GameClearCondition_Collect::RemoveThreeOrMoreType(int type) {
    EnsurePieces();
    for (auto& ref : _blocks) {
        Blocks* goal = ref.get();
        // A goal whose piece is gone is passed over, and a type that matches no goal changes
        // nothing, not even the backpack count.
        if (!goal || goal->_type != type) continue;
        ResourceEventAdd.Invoke(std::to_string(type), 1);
        BlockToBag(*goal);
        // Unlike the event and the copy, which follow every credit of a goal piece, the count
        // stops at 0 once the backpack is full.
        _backpack = std::max(_backpack - 1, 0);
        return;
    }
}

void GameClearCondition_Collect::BlockToBag(const Blocks& Block) {
    FlyingPiece::Launch(FakeBlockPrefab, Block, FakeBlock_SpawnPos);
}

bool GameClearCondition_Collect::isClear() {
    if (_backpack > 0) return false;
    // Polling goes on after the win, so without this flag each later poll would run FirstClear
    // again.
    if (winRegister_) return true;
    FirstClear();
    winRegister_ = true;
    return true;
}

void GameClearCondition_Collect::FirstClear() {
    if (platform::SceneManager::ActiveSceneName() != FirstLevel) return;
    // The saved key bars a second payment in later plays; firstVisitPaid_ then stays 0.
    if (PlayerPrefs::GetInt(FirstTimeRewardKey, 0) == 0) {
        PersonResources::AddResource(PersonResources::AvailibleResources::Branches, FirstTimeBranches);
        firstVisitPaid_ = FirstTimeBranches;
        PlayerPrefs::SetInt(FirstTimeRewardKey, 1);
    }
    // Stands outside the payment test, so it also runs when the level is won again after the
    // reward was paid.
    LevelHooks::FirstLevelWon();
}

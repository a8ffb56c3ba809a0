/*
 * Fires a missile at each other piece of one type when this piece is destroyed. swapEvent stores
 * the partner's type in _destroyType and then asks the game system to destroy the bomb's own cell.
 * destroyEvent reads that field, and falls back to MostFrequentResource when nothing was stored.
 */
#include "level/Match5Blocks.h"

#include <map>

#include "level/BlockDestroyerMissile.h"
#include "level/GameSystem.h"
#include "platform/Engine.h"

using namespace platform;

void Match5Blocks::Deserialize(const Fields& f) {
    Blocks::Deserialize(f);
    f.Get("_effect", _effect);
}

void Match5Blocks::init(PieceBoard* board) {
    Blocks::init(board);
    _useType = USETYPE::CLICK;
}

void Match5Blocks::swapEvent(Blocks* target) {
    GameSystem* sys = GameSystem::Of(_system);
    if (!target || !sys) return;
    // Must be set before DestroyBlock, because destroyEvent picks the most common type whenever it
    // still finds NoTarget here.
    _destroyType = target->type();
    sys->DestroyBlock(int(_posInBoard.x), int(_posInBoard.y));
}

int Match5Blocks::MostFrequentResource(GameSystem& sys) {
    std::map<int, int> counts;
    for (int x = 0; x < sys.maxX(); ++x)
        for (int y = 0; y < sys.maxY(); ++y)
            if (Blocks* b = sys.GetBlocks().At(x, y))
                if (b->UseType() == USETYPE::MATCH3 && !GameSystem::IsEnemyType(b->type())) ++counts[b->type()];
    // With counts {1: 4, 3: 6, 5: 6} the result is 3: type 5 fails the strict 6 > 6 test. An empty
    // map leaves NoTarget.
    int best = NoTarget, bestCount = 0;
    for (auto [type, n] : counts)  // ascending types: the lowest wins a tie
        if (n > bestCount) {
            best = type;
            bestCount = n;
        }
    return best;
}

void Match5Blocks::destroyEvent() {
    if (_isDestroy) return;
    Blocks::destroyEvent();
    GameSystem* sys = GameSystem::Of(_system);
    if (!sys || !_effect) return;
    sys->PlayEffectSound("bomb");
    if (_destroyType == NoTarget) _destroyType = MostFrequentResource(*sys);
    if (_destroyType == NoTarget) return;
    for (int x = 0; x < sys->maxX(); ++x)
        for (int y = 0; y < sys->maxY(); ++y) {
            Blocks* b = sys->GetBlocks().At(x, y);
            // The bomb may still stand in its own cell, so it is skipped explicitly.
            if (!b || b == this || b->type() != _destroyType) continue;
            GameObject* fx = SpawnEffect(_effect);
            if (!fx) return;
            fx->SendMessage("SetGameSystem", MessageArg(&sys->gameObject()), SendMessageOptions::RequireReceiver);
            if (auto* missile = fx->GetComponent<BlockDestroyerMissile>()) missile->Init(sys, b);
        }
}

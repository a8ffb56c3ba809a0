/*
 * Clears the column and row through the piece's cell when it is destroyed. Click only asks the
 * game system to destroy that cell; the sweep itself lives in destroyEvent.
 */
#include "level/MatchCrossBlocks.h"

#include "level/GameSystem.h"
#include "platform/Engine.h"

using namespace platform;

void MatchCrossBlocks::Deserialize(const Fields& f) {
    Blocks::Deserialize(f);
    f.Get("_particle", _particle);
}

void MatchCrossBlocks::init(PieceBoard* board) {
    Blocks::init(board);
    _useType = USETYPE::CLICK;
}

void MatchCrossBlocks::destroyEvent() {
    // A piece already marked destroyed must not sweep its lines a second time.
    if (_isDestroy) return;
    Blocks::destroyEvent();
    GameSystem* sys = GameSystem::Of(_system);
    if (!sys) return;
    SpawnEffect(_particle);
    SpawnEffect(_particle, 90);
    sys->PlayEffectSound("special");
    int px = int(_posInBoard.x), py = int(_posInBoard.y);
    // Both loops leave out the piece's own cell, whose removal is already under way.
    for (int y = 0; y < sys->maxY(); ++y)
        if (y != py) sys->DestroyBlock(px, y);
    for (int x = 0; x < sys->maxX(); ++x)
        if (x != px) sys->DestroyBlock(x, py);
}

void MatchCrossBlocks::Click() {
    if (GameSystem* sys = GameSystem::Of(_system)) sys->DestroyBlock(int(_posInBoard.x), int(_posInBoard.y));
}

#include "level/CreamBlock.h"

#include "level/GameSystem.h"

void CreamBlock::init(GameSystem* sys) {
    Blocks::init(sys);
    _canMove = false;
    _useType = USETYPE::NONE;
}

void CreamBlock::nearBlockDestroyed() {
    if (GameSystem* sys = _system.get()) sys->DestroyBlock(int(_posInBoard.x), int(_posInBoard.y));
}

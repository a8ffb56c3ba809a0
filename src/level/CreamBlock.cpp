/*
 * Starts frozen and stays so after the first swap, since Immovable returns true; told of a
 * destroyed neighbour, it has GameSystem remove its own cell.
 */
#include "level/CreamBlock.h"

#include "level/GameSystem.h"

void CreamBlock::init(PieceBoard* board) {
    Blocks::init(board);
    _canMove = false;
    _useType = USETYPE::NONE;
}

void CreamBlock::nearBlockDestroyed() {
    if (GameSystem* sys = GameSystem::Of(_system)) sys->DestroyBlock(int(_posInBoard.x), int(_posInBoard.y));
}

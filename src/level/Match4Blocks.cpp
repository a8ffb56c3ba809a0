/*
 * The sweep direction is fixed in init and used in destroyEvent, which removes the other cells
 * through the controller. Click clears no line itself; it only asks the controller to destroy this
 * piece's cell.
 */
#include "level/Match4Blocks.h"

#include "level/GameSystem.h"
#include "platform/Engine.h"

using namespace platform;

void Match4Blocks::Deserialize(const Fields& f) {
    Blocks::Deserialize(f);
    f.Get("_particle", _particle);
    f.Get("_dirArrow", _dirArrow);
}

void Match4Blocks::init(PieceBoard* board) {
    Blocks::init(board);
    GameSystem* sys = GameSystem::Of(_system);
    _useType = USETYPE::CLICK;
    // Only the vertical part of the last move counts; a sideways move leaves the piece clearing
    // its row.
    if (sys && sys->_lastMoveDir.y != 0) {
        _direct = true;
        if (GameObject* arrow = _dirArrow.empty() ? nullptr : gameObject().Find(_dirArrow))
            arrow->transform.localRotationZ += 90;
    }
}

void Match4Blocks::destroyEvent() {
    // Two line pieces in one row sweep each other's cells; a piece already marked destroyed stops
    // here.
    if (_isDestroy) return;
    Blocks::destroyEvent();
    GameSystem* sys = GameSystem::Of(_system);
    if (!sys) return;
    GameObject* fx = SpawnEffect(_particle);
    sys->PlayEffectSound("special");
    int px = int(_posInBoard.x), py = int(_posInBoard.y);
    if (_direct) {
        if (fx) fx->transform.localRotationZ += 90;
        // The piece's own cell is left out: at row 2 of 5, rows 0, 1, 3 and 4 are destroyed.
        for (int y = 0; y < sys->maxY(); ++y)
            if (y != py) sys->DestroyBlock(px, y);
    } else {
        for (int x = 0; x < sys->maxX(); ++x)
            if (x != px) sys->DestroyBlock(x, py);
    }
}

void Match4Blocks::Click() {
    if (GameSystem* sys = GameSystem::Of(_system)) sys->DestroyBlock(int(_posInBoard.x), int(_posInBoard.y));
}

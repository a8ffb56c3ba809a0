/*
 * Eases a shot toward its piece, slowing as the gap shrinks. Init has to supply the system and the
 * piece before the first update, or the shot destroys itself.
 */
#include "level/BlockDestroyerMissile.h"

#include <cmath>

#include "level/Blocks.h"
#include "level/GameSystem.h"
#include "platform/Engine.h"

using namespace platform;

void BlockDestroyerMissile::Init(GameSystem* sys, Blocks* block) {
    _system = sys;
    _target = block;
    if (sys) sys->TrackMissile(&gameObject());
}

void BlockDestroyerMissile::Update() {
    Blocks* target = _target.get();
    GameSystem* sys = _system.get();
    if (!target || target->IsDestroying() || !sys) {
        Destroy(&gameObject());
        return;
    }
    Vector2 cell = target->pos();
    // The piece must still occupy its own grid cell to be hit.
    if (sys->GetBlocks().At(int(cell.x), int(cell.y)) != target) {
        Destroy(&gameObject());
        return;
    }
    auto& t = gameObject().transform;
    Vector3 goal = target->gameObject().transform.localPosition;
    float sx = (t.localPosition.x - goal.x) * Share;
    float sy = (t.localPosition.y - goal.y) * Share;
    t.localPosition = {t.localPosition.x - sx, t.localPosition.y - sy, 0};
    // This tests the step, not the gap: below 0.005 at a share of 0.1, less than 0.05 was left per
    // axis.
    if (std::fabs(sx) < ArriveStep && std::fabs(sy) < ArriveStep) {
        sys->DestroyBlock(target);
        Destroy(&gameObject());
    }
}

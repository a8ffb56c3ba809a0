#include "level/BoardPointer.h"

#include <cmath>

#include "level/Blocks.h"
#include "level/GameSystem.h"
#include "platform/Time.h"
#include "platform/ui/EventSystem.h"
#include "platform/world/Camera.h"
#include "platform/world/SpriteRenderer.h"

using namespace platform;

Vector2 BoardPointer::BoostPoint(const GameSystem& sys) {
    // The press of this tick, even one already released, else where the pointer is held.
    return ScreenToWorld(sys.boostPress_ ? sys.boostPressAt_ : Input::PointerPosition());
}

Vector2 BoardPointer::ScreenToWorld(Vector2 screen) {
    Vector3 w = Camera::ScreenToWorld(screen);
    return {w.x, w.y};
}

void BoardPointer::Latch(GameSystem& sys) {
    if (sys.latchedFrame_ == Time::FrameCount()) return;
    sys.latchedFrame_ = Time::FrameCount();
    for (const PointerEvent& e : Input::FrameEvents()) {
        if (e.type == PointerEvent::Type::Down) {
            // A press on a button or panel belongs to the interface, and so does the rest of it.
            sys.pressOnInterface_ = EventSystem::IsPointerOverUI(e.position);
            if (sys.pressOnInterface_) continue;
            sys.boostPress_ = true;
            sys.boostPressAt_ = e.position;
        } else if (sys.pressOnInterface_) {
            if (e.type == PointerEvent::Type::Up) sys.pressOnInterface_ = false;
            continue;
        }
        // A gesture made while the board moves is read once it rests; a very long one keeps its end.
        if (sys.pending_.size() >= PendingLimit) sys.pending_.pop_front();
        sys.pending_.push_back(e);
    }
}

void BoardPointer::Poll(GameSystem& sys) {
    Latch(sys);
    // Every event of a frame counts in its order, so a drag whose press, moves and release all
    // came within one frame swaps as a slow one does. A swap sets pieces moving: what follows
    // waits for them to arrive.
    while (!sys.pending_.empty() && !sys.isBlocksMoveToAnim()) {
        PointerEvent e = sys.pending_.front();
        sys.pending_.pop_front();
        Step(sys, e.type, ScreenToWorld(e.position));
    }
}

void BoardPointer::Press(GameSystem& sys, Blocks* piece) {
    sys._lastMoveDir = {0, 0};
    sys._lastMovedBlock1 = nullptr;
    sys._lastMovedBlock2 = nullptr;
    piece->mousePress();
    sys._touched = true;
    sys._touchBlock = piece;
}

void BoardPointer::Step(GameSystem& sys, PointerEvent::Type type, Vector2 world) {
    Blocks* touch = sys._touchBlock.get();
    if (touch && touch->IsDestroying()) touch = nullptr;
    if (type == PointerEvent::Type::Up) {
        if (sys._touched && touch) {
            touch->mouseRelease();
            touch->Click();
        }
        sys._touchBlock = nullptr;
        sys._touched = false;
        return;
    }
    Blocks* under = sys.indexBlock(world);
    if (type == PointerEvent::Type::Down && sys._touched) {
        // A release the board never saw (the pointer left the window): the old press ends here.
        if (touch) touch->mouseRelease();
        sys._touchBlock = nullptr;
        sys._touched = false;
    }
    if (!sys._touched) {
        // A press, or a held pointer coming onto a piece from an empty part of the board.
        if (under) Press(sys, under);
        return;
    }
    if (!touch || !under || under == touch) return;
    Vector2 p = sys.blockIdx(under), t = sys.blockIdx(touch);
    if (p.x >= 0 && t.x >= 0 && std::fabs(p.x - t.x) + std::fabs(p.y - t.y) == 1) {
        if (sys.swapBlock(under, touch)) {
            sys._swapTest1 = under;
            sys._swapTest2 = touch;
            sys._lastMoveDir = {p.x - t.x, p.y - t.y};
            sys._lastMovedBlock1 = under;
            sys._lastMovedBlock2 = touch;
            under->swapEvent(touch);
            if (sys._boards.At(int(p.x), int(p.y)) && !touch->IsDestroying()) touch->swapEvent(under);
        } else {
            // A piece that may not move shows it: the pressed piece bumps towards it and back.
            touch->Nudge({p.x - t.x, p.y - t.y});
        }
    }
    if (Blocks* still = sys._touchBlock.get(); still && !still->IsDestroying()) still->mouseRelease();
    sys._touchBlock = nullptr;
}

Blocks* BoardPointer::PieceAt(const GameSystem& sys, Vector2 worldPoint) {
    Vector2 local = sys.gameObject().InverseTransformPoint(worldPoint);
    for (int x = 0; x < sys.maxX(); ++x)
        for (int y = 0; y < sys.maxY(); ++y) {
            Blocks* b = sys.GetBlocks().At(x, y);
            if (!b) continue;
            Vector2 half{0.25f, 0.25f};
            if (SpriteRenderer* sr = b->_sprite.get())
                if (sr->sprite) half = sr->sprite->WorldSize() * 0.25f;
            Vector3 p = b->gameObject().transform.localPosition;
            if (std::fabs(p.x - local.x) < half.x && std::fabs(p.y - local.y) < half.y) return b;
        }
    return nullptr;
}

void GameSystem::UpdateInput() { BoardPointer::Poll(*this); }

void GameSystem::LatchPointer() { BoardPointer::Latch(*this); }

Vector2 GameSystem::BoostPoint() const { return BoardPointer::BoostPoint(*this); }

Blocks* GameSystem::indexBlock(Vector2 worldPoint) const { return BoardPointer::PieceAt(*this, worldPoint); }

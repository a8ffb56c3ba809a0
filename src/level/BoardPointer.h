// BoardPointer: the level's reading of the one pointer. Each frame's events are kept until the
// board has read them and then played in their order (a press on a piece, a drag onto a side
// neighbour swaps, a release taps), so a tap shorter than a poll or a drag made within one frame
// is never lost; while pieces glide the rest waits. A press on the interface stays the
// interface's. It also latches a press for the armed boosts of the game-process tick.
#pragma once
#include <cstdint>
#include <deque>

#include "platform/Input.h"
#include "platform/Vector.h"

class Blocks;
class GameSystem;

class BoardPointer {
public:
    static constexpr size_t PendingLimit = 64;  // a very long gesture keeps its end

    // Takes this frame's pointer events, once a frame however often it is asked.
    void Latch();
    // Plays the kept events on the board, in order, until one sets pieces moving.
    void Poll(GameSystem& sys);
    // A press was made on the board since the last tick; where it was, else where the pointer is
    // held, as a world point.
    bool BoostPressed() const;
    platform::Vector2 BoostPoint() const;
    void ClearBoostPress();
    static platform::Vector2 ScreenToWorld(platform::Vector2 screen);

private:
    void Step(GameSystem& sys, platform::PointerEvent::Type type, platform::Vector2 world);
    static void Press(GameSystem& sys, Blocks* piece);

    std::deque<platform::PointerEvent> pending_;
    bool boostPress_ = false;
    bool pressOnInterface_ = false;
    platform::Vector2 boostPressAt_;
    uint64_t latchedFrame_ = ~uint64_t(0);
};

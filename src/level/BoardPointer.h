// BoardPointer: the level's reading of the one pointer. Each frame's events are kept until the
// board has read them and then played in their order (a press on a piece, a drag onto a side
// neighbour swaps, a release taps), so a tap shorter than a poll or a drag made within one frame
// is never lost; while pieces glide the rest waits. A press on the interface stays the
// interface's. It also latches a press for the armed boosts of the game-process tick.
#pragma once
#include "platform/Input.h"
#include "platform/Vector.h"

class Blocks;
class GameSystem;

class BoardPointer {
public:
    static constexpr size_t PendingLimit = 64;  // a very long gesture keeps its end

    // Takes this frame's pointer events, once a frame however often it is asked.
    static void Latch(GameSystem& sys);
    // Plays the kept events on the board, in order, until one sets pieces moving.
    static void Poll(GameSystem& sys);
    // Where the boost press of this tick was, else where the pointer is held, as a world point.
    static platform::Vector2 BoostPoint(const GameSystem& sys);
    static platform::Vector2 ScreenToWorld(platform::Vector2 screen);
    // The piece whose drawn middle lies under a world point, or nullptr.
    static Blocks* PieceAt(const GameSystem& sys, platform::Vector2 worldPoint);

private:
    static void Step(GameSystem& sys, platform::PointerEvent::Type type, platform::Vector2 world);
    static void Press(GameSystem& sys, Blocks* piece);
};

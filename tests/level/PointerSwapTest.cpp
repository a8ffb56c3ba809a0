// Swaps made through the engine's pointer input, as a window delivers it: a drag whose events all
// come within one frame, special pieces swapped with a neighbour, and a refused swap that shows.
#include <gtest/gtest.h>

#include "BoardTestSupport.h"
#include "platform/Input.h"
#include "platform/world/Camera.h"

using leveltest::Board;
using leveltest::ProbeOver;
using platform::PointerEvent;
using platform::Vector2;
using Over = GameOverCondition::OverType;

namespace {

Vector2 ScreenOf(Board& b, int x, int y) {
    return platform::Camera::WorldToScreen(b.At(x, y)->gameObject().Position());
}

// A drag from one cell to another: a press, two motions (half way, then onto the target) and a
// release, with `framesBetween` frames after each event (0: all four in one frame).
void Drag(Board& b, Vector2 from, Vector2 to, int framesBetween) {
    platform::Input::Reset();
    Vector2 a = ScreenOf(b, int(from.x), int(from.y)), c = ScreenOf(b, int(to.x), int(to.y));
    const std::pair<PointerEvent::Type, Vector2> events[] = {{PointerEvent::Type::Down, a},
                                                             {PointerEvent::Type::Move, Vector2::Lerp(a, c, 0.5f)},
                                                             {PointerEvent::Type::Move, c},
                                                             {PointerEvent::Type::Up, c}};
    for (auto& [type, at] : events) {
        platform::Input::PushPointer(type, at);
        for (int i = 0; i < framesBetween; ++i) b.engine->Frame();
    }
}

void Settle(Board& b) {
    for (int i = 0; i < 120; ++i) b.engine->Frame();
}

}  // namespace

TEST(PointerSwap, ADragSwapsWhetherItsEventsComeInOneFrameOrOneFrameEach) {
    for (int framesBetween : {0, 1}) {
        Board b({"CBCC", "DEFG", "EFGD"});
        ProbeOver* moves = b.AddOver(Over::MOVE);
        Drag(b, {0, 0}, {1, 0}, framesBetween);
        Settle(b);
        EXPECT_EQ(b.Rows()[0], "B...") << framesBetween << " frame(s) between events";
        EXPECT_EQ(moves->heard, (std::vector<std::string>{"move"})) << framesBetween;
        EXPECT_FALSE(b.sys->_touched) << framesBetween;
    }
}

TEST(PointerSwap, ADragInOneFrameOntoADiagonalOrItselfIsNoSwapAndNoTap) {
    Board b({"4BAB", "BACD", "CCDA"});
    Drag(b, {0, 0}, {1, 1}, 0);
    Settle(b);
    EXPECT_EQ(b.Rows()[0], "4BAB");
    EXPECT_TRUE(b.log->removed.empty());
}

TEST(PointerSwap, ALineOrCrossPieceSwappedWithoutALineGoesThereAndBack) {
    for (char special : {'4', '+'}) {
        std::string top = std::string(1, special) + "ABC";
        // The bottom row keeps a move on the board, so nothing reshuffles it.
        Board b({top, "BCDE", "CDEA", "EEFE"});
        ProbeOver* moves = b.AddOver(Over::MOVE);
        Drag(b, {0, 0}, {1, 0}, 1);
        // The swap is made and seen: both pieces glide into each other's cell.
        std::string swapped = std::string("A") + special + "BC";
        EXPECT_EQ(b.Rows()[0], swapped) << special;
        EXPECT_TRUE(b.sys->isBlocksMoveToAnim()) << special;
        Settle(b);
        EXPECT_EQ(b.Rows()[0], top) << special;
        EXPECT_TRUE(moves->heard.empty()) << special;
        EXPECT_TRUE(b.log->removed.empty()) << special << " fired without a tap";
    }
}

TEST(PointerSwap, ALinePieceStandsWhereItsPartnerCompletesALine) {
    Board b({"A4AA", "BCDE", "CDEB"});
    ProbeOver* moves = b.AddOver(Over::MOVE);
    Drag(b, {1, 0}, {0, 0}, 1);
    Settle(b);
    EXPECT_EQ(b.Rows()[0], "4...");
    EXPECT_EQ(moves->heard, (std::vector<std::string>{"move"}));
}

TEST(PointerSwap, ATypeBombSwappedWithANeighbourFiresAtItsType) {
    Board b({"5ABA", "BCDC", "CBAB"});
    Drag(b, {0, 0}, {1, 0}, 1);
    Settle(b);
    // Every A went to the bomb's missiles, and the bomb itself.
    EXPECT_EQ(leveltest::CountType(b, leveltest::TypeOf('A')), 0);
    EXPECT_EQ(leveltest::CountType(b, leveltest::TypeOf('5')), 0);
}

TEST(PointerSwap, ARefusedSwapBumpsThePressedPieceAndCountsNothing) {
    // A cream piece may not move before the level's first accepted swap.
    Board b({"ArBC", "BCDE", "CDEA", "EEFE"});
    ProbeOver* moves = b.AddOver(Over::MOVE);
    Blocks* pressed = b.At(0, 0);
    Vector2 rest = b.sys->blockPos(0, 0);
    Drag(b, {0, 0}, {1, 0}, 0);
    b.engine->Frame();
    EXPECT_EQ(b.Rows()[0], "ArBC");
    EXPECT_TRUE(pressed->isAnimation()) << "the refusal is not shown";
    EXPECT_GT(pressed->gameObject().transform.localPosition.x, rest.x);
    Settle(b);
    EXPECT_FALSE(pressed->isAnimation());
    EXPECT_NEAR(pressed->gameObject().transform.localPosition.x, rest.x, 0.01f);
    EXPECT_TRUE(moves->heard.empty());
    EXPECT_FALSE(b.sys->_touched);
}

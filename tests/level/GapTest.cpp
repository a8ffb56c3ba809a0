// Board rules on small fixtures that the other board tests leave open: where
// the bomb and the cross piece stand when the player moved a piece of their
// group, a missile chasing a piece that fell, the reshuffle on a shaped board,
// the move check and the dead-board check waiting for a settled board, and a
// win and a loss reached in the same tick.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>

#include "BoardTestSupport.h"
#include "level/BlockDestroyerMissile.h"
#include "level/LevelComponents.h"

using leveltest::Board;
using leveltest::CountType;
using leveltest::Window;
using leveltest::WithSpecials;
using platform::Vector2;
using Over = GameOverCondition::OverType;
using Clear = GameClearCondition::ClearType;

namespace {

// Sets up small boards drawn as text rows, runs one rule on them and compares the rows, piece
// counts or windows afterwards. In the drawings a dot is an empty cell, a space is a cell outside
// the board's shape, and A to D are piece types 1 to 4. Cells are addressed as column then row, so
// At(2, 0) is the third character of the first row. Each case builds its own board, because
// matches, swaps and window flags change it.
std::map<char, int> Letters(const std::vector<std::string>& rows) {
    std::map<char, int> out;
    for (auto& r : rows)
        for (char c : r) ++out[c];
    return out;
}

}  // namespace

TEST(GameSystem, SpecialStandsInTheCellOfTheMovedPieceOfItsGroup) {
    // Marks a moved piece that is not set; the x >= 0 tests below then leave that pointer as the
    // board built it.
    const Vector2 none{-1, -1};
    struct Case {
        const char* name;
        std::vector<std::string> rows;
        // The dragged-onto piece is tried first, then the first-touched one, and a piece outside
        // the group does not count. In the second row {5, 1} is a D, so {1, 0} places the bomb in
        // column 1. In the third neither piece is in the line, and the special stands in its first
        // cell.
        Vector2 moved1, moved2;  // the piece dragged onto and the piece first touched
        std::vector<std::string> after;
    } cases[] = {
        {"line of five, dragged-onto piece", {"AAAAAB", "CDCDCD"}, {3, 0}, none, {"...5.B", "CDCDCD"}},
        {"line of five, first-touched piece", {"AAAAAB", "CDCDCD"}, {5, 1}, {1, 0}, {".5...B", "CDCDCD"}},
        {"line of four, moved piece outside the line", {"AAAAB", "CDCDC"}, {4, 0}, none, {"4...B", "CDCDC"}},
        {"an L, moved corner", {"ABC", "ACB", "AAA"}, {0, 2}, none, {".BC", ".CB", "+.."}},
        {"an L, moved end of the row", {"ABC", "ACB", "AAA"}, {2, 2}, none, {".BC", ".CB", "..+"}},
        {"a T, moved stem end", {"AAA", "BAC", "CAB"}, {1, 2}, none, {"...", "B.C", "C+B"}},
    };
    for (auto& c : cases) {
        Board b(c.rows);
        WithSpecials(b);
        if (c.moved1.x >= 0) b.sys->_lastMovedBlock1 = b.At(int(c.moved1.x), int(c.moved1.y));
        if (c.moved2.x >= 0) b.sys->_lastMovedBlock2 = b.At(int(c.moved2.x), int(c.moved2.y));
        // One pass clears the group and places the special; the dots in the expected rows show
        // that nothing has fallen yet.
        b.sys->Update3Match();
        EXPECT_EQ(b.Rows(), c.after) << c.name;
    }
}

TEST(BlockDestroyerMissile, MissileFollowsATargetThatFellToAnotherCell) {
    Board b({"5BB", "AC.", "CAD"});
    // Swapping the bomb with a B sends a missile at each of the two Bs on the board.
    b.At(0, 0)->swapEvent(b.At(1, 0));
    ASSERT_EQ(b.engine->FindObjectsOfType<BlockDestroyerMissile>().size(), 2u);
    Blocks* faller = b.At(2, 0);
    // The second target is moved while its missile is in flight. A missile aimed at the old cell
    // would miss it and leave a B behind.
    ASSERT_TRUE(b.sys->swapBlock(Vector2{2, 1}, Vector2{2, 0}));  // it drops into the hole below
    ASSERT_EQ(b.At(2, 1), faller);
    // The frame limit ends the loop if a missile never arrives, so the counts below fail instead
    // of the test hanging. They also show that the two As, two Cs and the D were not hit.
    for (int i = 0; i < 300 && !b.engine->FindObjectsOfType<BlockDestroyerMissile>().empty(); ++i) b.engine->Frame();
    EXPECT_EQ(CountType(b, 2), 0);
    EXPECT_EQ(CountType(b, 1), 2);
    EXPECT_EQ(CountType(b, 3), 2);
    EXPECT_EQ(CountType(b, 4), 1);
}

TEST(GameSystem, ReshuffleOfAShapedBoardKeepsItsBlankCellsEmptyAndItsPieces) {
    const std::vector<std::string> start{"AB C", "CrAB", " CBA"};
    // A shuffle may happen to end in the starting layout, so a change is required from at least
    // one seed and not from each.
    bool anyMoved = false;
    for (uint64_t seed : {1u, 2u, 3u, 4u, 5u}) {
        Board b(start, seed);
        for (int i = 0; i < 10; ++i) {
            b.sys->ShakeBoard();
            b.Land();
        }
        auto rows = b.Rows();
        anyMoved = anyMoved || rows != start;
        EXPECT_EQ(rows[0][2], ' ') << seed;
        EXPECT_EQ(rows[2][0], ' ') << seed;
        EXPECT_EQ(Letters(rows), Letters(start)) << seed;  // the same pieces, none lost or doubled
        // Rows are indexed row first and _boards column first: rows[0][2] and At(2, 0) are the
        // same cell.
        EXPECT_EQ(b.sys->_boards.At(2, 0), nullptr) << seed;
        EXPECT_EQ(b.sys->_boards.At(0, 2), nullptr) << seed;
    }
    EXPECT_TRUE(anyMoved);
}

TEST(GameSystem, ShapedFullBoardIsHintedAndADeadOneIsReshuffled) {
    {
        // Swapping the A at {1, 1} with the B above it makes AAA in the top row. The move must be
        // listed once, and the blank right-hand column must not make the board look unfinished.
        Board b({"ABA ", "CAD ", "BCB "});
        auto moves = b.sys->GetAllAvailableMoves();
        EXPECT_EQ(std::count(moves.begin(), moves.end(), Vector2{1, 1}), 1);
        b.sys->HintOnField(moves);
        EXPECT_TRUE(b.sys->HintActiveNow);
    }
    // Each letter stands once in every row and column, so one swap can bring at most two alike
    // into a line and no move exists.
    Board dead({"ABC ", "BCA ", "CAB "});
    platform::GameObject* banner = Window(dead, "TurnsEnd");
    dead.sys->TurnsEnd = banner;
    dead.sys->_updateHint = true;
    dead.sys->UpdateHint();
    EXPECT_TRUE(banner->activeSelf());
}

TEST(GameSystem, DeadBoardIsNeitherCheckedNorReshuffledUntilItHasSettled) {
    struct Case {
        const char* name;
        std::vector<std::string> rows;
        bool swapPending;
    } cases[] = {
        {"a hole left by the last pass", {"ABC", "B.A", "CAB"}, false},
        {"a swap the pass has not settled", {"ABC", "BCA", "CAB"}, true},
        {"a line waiting for the pass", {"AAAD", "BCBC", "DBDB"}, false},
    };
    for (auto& c : cases) {
        Board b(c.rows);
        platform::GameObject* banner = Window(b, "TurnsEnd");
        b.sys->TurnsEnd = banner;
        if (c.swapPending) {
            // The two swap pointers mark a swap still awaiting its match pass; the board itself is
            // full and has no move, so they alone must hold the check back.
            b.sys->_swapTest1 = b.At(0, 0);
            b.sys->_swapTest2 = b.At(1, 0);
        }
        b.sys->_updateHint = true;
        b.sys->UpdateHint();
        // An empty move list is what a dead board gives, so this direct call must hold off too.
        // Unchanged rows show that no reshuffle ran.
        b.sys->HintOnField({});
        EXPECT_FALSE(banner->activeSelf()) << c.name;
        EXPECT_EQ(b.Rows(), c.rows) << c.name;
    }
}

TEST(GameSystem, WinAndLossInOneTickOpenTheWinUnlessADeathIsAlreadyShown) {
    struct Case {
        const char* name;
        Over loss;
        bool deathShownBefore;
        bool won;
    } cases[] = {
        {"out of moves", Over::MOVE, false, true},
        {"out of health", Over::HEALTH, false, true},
        {"out of time", Over::TIME, false, true},
        {"a death already on screen", Over::HEALTH, true, false},
    };
    for (auto& c : cases) {
        // No holes and no lines, so the board counts as settled and the end windows are free to
        // open.
        Board b({"ABAB", "BABA"});
        platform::GameObject *death = Window(b, "DeathWindow"), *post = Window(b, "PostEndWindow"),
                             *end = Window(b, "EndWindow");
        b.sys->DeathWindow = death;
        b.sys->PostEndWindow = post;
        b.sys->EndWindow = end;
        auto* over = b.AddOver(c.loss, c.loss == Over::HEALTH ? 0 : GameOverCondition::NoAttackType);
        over->over = true;
        // The extra tick runs before the clear condition exists, so the death window opens on the
        // loss alone. The win that follows must then leave it standing.
        if (c.deathShownBefore) {
            b.sys->GameProcessTick();
            ASSERT_TRUE(death->activeSelf()) << c.name;
        }
        b.AddClear(Clear::SCORE)->clear = true;
        b.sys->GameProcessTick();
        EXPECT_EQ(end->activeSelf(), c.won) << c.name;
        EXPECT_EQ(death->activeSelf(), !c.won) << c.name;
        EXPECT_FALSE(post->activeSelf()) << c.name;
    }
}

// The level's set-up on its own: which cells the board has and where pieces
// enter, where cells stand on the frame, and the first fill's pick that keeps a
// new piece away from its own kind.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "level/board/LevelSetup.h"

namespace {

// Rows of '#' (a board cell) and ' ' (a blank cell), read back from a set-up.
std::vector<std::string> Rows(const LevelSetup& s) {
    std::vector<std::string> out;
    for (int y = 0; y < s.height(); ++y) {
        std::string r;
        // Sizes come from the set-up and not from the test case, so a corrected size shows up in
        // the result: a width of -3 reads back as two empty rows.
        for (int x = 0; x < s.width(); ++x) r += s.IsBoardCell(x, y) ? '#' : ' ';
        out.push_back(r);
    }
    return out;
}

// Flattens the drawing row by row into the form the constructor takes. A space becomes 0 and any
// other character 1, so " # " gives 0, 1, 0.
std::vector<int> Shape(const std::vector<std::string>& rows) {
    std::vector<int> shape;
    for (auto& r : rows)
        for (char c : r) shape.push_back(c == ' ' ? 0 : 1);
    return shape;
}

TEST(LevelSetup, BoardCellsAndEntryCellsFollowTheShapeAndTheEntryColumns) {
    using Cells = std::vector<std::pair<int, int>>;
    struct Case {
        const char* name;
        int width, height;
        std::vector<int> shape;
        std::vector<bool> entry;
        std::vector<std::string> rows;
        // Pairs of x and y in column order, one for each open column that has a board cell. Under
        // the blank corners of the first case, columns 0 and 2 are entered at y = 1.
        Cells entryCells;
    } cases[] = {
        {"pieces enter at the top board cell, under blank corners",
         3,
         3,
         Shape({" # ", "###", "###"}),
         {true, true, true},
         {" # ", "###", "###"},
         {{0, 1}, {1, 0}, {2, 1}}},
        {"a closed column takes nothing",
         3,
         2,
         Shape({"###", "###"}),
         {true, false, true},
         {"###", "###"},
         {{0, 0}, {2, 0}}},
        {"a column with no board cell takes nothing", 2, 2, Shape({"# ", "# "}), {true, true}, {"# ", "# "}, {{0, 0}}},
        {"missing entry flags open their columns, extra ones are dropped",
         3,
         1,
         Shape({"###"}),
         {false},
         {"###"},
         {{1, 0}, {2, 0}}},
        {"extra entry flags are dropped", 1, 1, Shape({"#"}), {true, false, false}, {"#"}, {{0, 0}}},
        {"a shape of another length makes every cell a board cell",
         2,
         2,
         {0, 0, 0},
         {},
         {"##", "##"},
         {{0, 0}, {1, 0}}},
        {"a negative width is a board of no cells", -3, 2, {}, {true}, {"", ""}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        LevelSetup s(c.width, c.height, c.shape, c.entry);
        EXPECT_EQ(Rows(s), c.rows);
        EXPECT_EQ(s.EntryCells(), c.entryCells);
        // The flags always end up as long as the board is wide, however many were passed. For the
        // width of -3 this also needs width() to be 0, since a negative one would turn into a huge
        // size_t.
        EXPECT_EQ(s.entry().size(), size_t(s.width()));
        // Asking just outside either side reads as blank, so callers can probe neighbours without
        // a range check of their own.
        EXPECT_EQ(s.ShapeAt(-1, 0), 0);
        EXPECT_EQ(s.ShapeAt(s.width(), 0), 0);
    }
}

TEST(LevelSetup, CellsAreCentredOnTheFrameWithTheirGaps) {
    // Expected positions are in units around the frame's centre, with y growing upwards while rows
    // count down. With gaps of 10 around cells of 100, columns stand 1.1 apart, so the last of
    // three is at 1.1, and the second of two rows is at -0.55. A frame four cells wide starts at
    // -2, which puts its first cell at -1.5 and leaves the spare room on the right.
    struct Case {
        const char* name;
        int width, height;
        LevelSetup::Layout layout;
        int x, y;
        float ex, ey;
    } cases[] = {
        {"no frame: a 2 x 2 board is centred", 2, 2, {}, 0, 0, -0.5f, 0.5f},
        {"no frame: the far corner", 2, 2, {}, 1, 1, 0.5f, -0.5f},
        {"no frame: gaps sit between and around cells", 3, 2, {100, 100, 10, 10, 0, 0, 100}, 2, 1, 1.1f, -0.55f},
        {"a frame wider than the cells leaves its margin on the right",
         2,
         2,
         {100, 100, 0, 0, 4, 2, 100},
         0,
         0,
         -1.5f,
         0.5f},
        {"half-size cells", 2, 1, {50, 50, 0, 0, 0, 0, 100}, 1, 0, 0.25f, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        LevelSetup s(c.width, c.height, {}, {});
        auto [x, y] = s.CellPosition(c.x, c.y, c.layout);
        EXPECT_NEAR(x, c.ex, 1e-4);
        EXPECT_NEAR(y, c.ey, 1e-4);
    }
}

// The numbers fit a shuffle that swaps from the back: draws 0 and 1 turn the order 0, 1, 2 into 2,
// 1, 0, so template 2 is the first free one. Draws 2 and 1 leave the order alone, template 0
// clashes, and template 1 is taken.
TEST(LevelSetup, FirstFillAvoidsANeighboursKindWhileAnyTemplateCan) {
    constexpr int None = LevelSetup::NoNeighbour;
    struct Case {
        const char* name;
        int drawn;
        std::vector<int> types;  // the type of each template; None for a template with no piece
        LevelSetup::Neighbours near;
        std::vector<int> draws;  // what the shuffle draws, in order
        int expected;
    } cases[] = {
        {"a draw beside none of its kind stands", 1, {1, 2, 3}, {1, 3, None, None}, {}, 1},
        {"a clash takes the first free template of the shuffled order", 0, {1, 2, 3}, {1, None, None, None}, {0, 1}, 2},
        {"the shuffle decides among the free ones", 0, {1, 2, 3}, {1, None, None, None}, {2, 1}, 1},
        {"every template beside its kind: the first draw stays", 1, {1, 2}, {1, 2, None, None}, {0}, 1},
        {"a lone template stays whatever its neighbours", 0, {4}, {4, 4, 4, 4}, {}, 0},
        {"a template with no piece never clashes with an empty side", 0, {None, 2}, {None, None, 2, None}, {}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        size_t next = 0;
        // Stands in for the random source and plays back the listed draws. Running past the list
        // is recorded as a failure and answered with 0, so the call can still finish.
        auto below = [&](int n) {
            EXPECT_LT(next, c.draws.size()) << "an unexpected draw";
            int v = next < c.draws.size() ? c.draws[next++] : 0;
            // Guards the table itself: a listed draw has to be one that a real source could return
            // for this n.
            EXPECT_LT(v, n);
            return v;
        };
        auto typeOf = [&](int i) { return c.types[size_t(i)]; };
        EXPECT_EQ(LevelSetup::FirstFillPick(c.drawn, int(c.types.size()), c.near, typeOf, below), c.expected);
        // Every listed draw must be used up. Together with the check above, this pins that a pick
        // without a clash, or with a single template, costs no random numbers.
        EXPECT_EQ(next, c.draws.size());
    }
}

}  // namespace

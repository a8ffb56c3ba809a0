// The board of cell codes on its own: the scan, the move check and the first legal move, gravity
// and slides, and the reshuffle walk, each on a few rows of letters.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "level/board/CellBoard.h"

namespace {

// 'A'.. 'Z' pieces of types 1..26 that line up; 'r' a rock (immovable, never lines up);
// '4' a special (moves, never lines up); '.' an empty board cell; ' ' a blank cell.
CellBoard Make(const std::vector<std::string>& rows) {
    int h = int(rows.size()), w = int(rows[0].size());
    std::vector<int> shape;
    for (auto& r : rows)
        for (char c : r) shape.push_back(c == ' ' ? 0 : 1);
    CellBoard b(w, h, shape);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            char c = rows[size_t(y)][size_t(x)];
            if (c >= 'A' && c <= 'Z') b.Put(x, y, c - 'A' + 1, true, true);
            if (c == 'r') b.Put(x, y, 60, false, false);
            if (c == '4') b.Put(x, y, 50, false, true);
        }
    return b;
}

std::vector<std::string> Rows(const CellBoard& b) {
    std::vector<std::string> out;
    for (int y = 0; y < b.height(); ++y) {
        std::string r;
        for (int x = 0; x < b.width(); ++x) {
            int t = b.TypeAt(x, y);
            r += !b.IsBoardCell(x, y) ? ' ' : t == CellBoard::NoPiece ? '.' : t == 60 ? 'r' : t == 50 ? '4' : char('A' + t - 1);
        }
        out.push_back(r);
    }
    return out;
}

TEST(CellBoard, ScanFindsLinesAndMergesCrossingsIntoOneGroupEachPieceOnce) {
    struct Case {
        const char* name;
        std::vector<std::string> rows;
        std::vector<size_t> lines;      // sizes of the straight lines found
        std::vector<size_t> crossings;  // sizes of the merged crossings
    } cases[] = {
        {"a row of three", {"AAAB", "BCDC"}, {3}, {}},
        {"a row of four and a column of three apart", {"AAAAB", "BCDCB", "CDCDB"}, {4, 3}, {}},
        {"an L of five", {"ABC", "ABC", "AAA"}, {}, {5}},
        {"a T of five", {"AAA", "BAC", "CAB"}, {}, {5}},
        {"specials and rocks never line up", {"444", "rrr", "ABA"}, {}, {}},
        {"a blank cell breaks a run", {"AA AA", "BCBCB"}, {}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CellBoard::Scan s = Make(c.rows).FindMatches();
        std::vector<size_t> lines, crossings;
        for (auto& g : s.lines) lines.push_back(g.size());
        for (auto& g : s.crossings) crossings.push_back(g.size());
        EXPECT_EQ(lines, c.lines);
        EXPECT_EQ(crossings, c.crossings);
    }
}

TEST(CellBoard, MovesAreSwapsOfTwoMovablePiecesOnly) {
    struct Case {
        const char* name;
        std::vector<std::string> rows;
        bool move;
        int fromX, fromY, toX, toY;  // the first legal move when there is one
    } cases[] = {
        {"a step into a blank is no move", {"AA A", "BCBC"}, false, 0, 0, 0, 0},
        {"a step into an empty cell is no move", {"AA.A", "BCBC"}, false, 0, 0, 0, 0},
        {"a swap with a rock is no move", {"AArA", "BCBC"}, false, 0, 0, 0, 0},
        {"a swap with a piece is", {"AADA", "BCBC"}, true, 2, 0, 3, 0},
        {"the first in column order", {"ABA", "BAB", "CDC"}, true, 1, 0, 1, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CellBoard b = Make(c.rows);
        EXPECT_EQ(b.HasMove(), c.move);
        int fx = 0, fy = 0, tx = 0, ty = 0;
        EXPECT_EQ(b.FirstLegalMove(fx, fy, tx, ty), c.move);
        if (c.move) {
            EXPECT_EQ(fx, c.fromX);
            EXPECT_EQ(fy, c.fromY);
            EXPECT_EQ(tx, c.toX);
            EXPECT_EQ(ty, c.toY);
        }
        EXPECT_EQ(b.MoveCandidates().empty(), !c.move);
    }
}

TEST(CellBoard, GravityFillsFromAboveAndSlidesUnderRocksWhichStay) {
    struct Case {
        const char* name;
        std::vector<std::string> rows;
        bool passBlank;
        std::vector<std::string> after;  // once gravity has nothing more to move
    } cases[] = {
        {"a fall, then a slide into the column nothing feeds", {"AB", ".C", ".D"}, false, {"..", "BC", "AD"}},
        {"a slide under a rock", {"rB", ".C"}, false, {"r.", "BC"}},
        {"through a blank when allowed", {"A", " ", "."}, true, {".", " ", "A"}},
        {"stopped by a blank otherwise", {"A", " ", "."}, false, {"A", " ", "."}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CellBoard b = Make(c.rows);
        for (int step = 0; step < 10; ++step) b.Gravity(c.passBlank);
        EXPECT_EQ(Rows(b), c.after);
    }
}

TEST(CellBoard, ReshuffleWalksPairsAndNeverMovesARock) {
    CellBoard b = Make({"AB", "rC"});
    // Walk: (0,0)-(0,0), (0,0)-(0,1) rock, (0,1)-(1,0), (1,0)-(1,1); every coin says yes.
    int asked = 0;
    auto moves = b.Reshuffle([&] {
        ++asked;
        return true;
    });
    EXPECT_EQ(asked, 4);
    ASSERT_EQ(moves.size(), 2u);  // the self-pair and the rock pairs exchange nothing
    EXPECT_EQ(Rows(b)[1][0], 'r');
}

TEST(CellBoard, AGroupLeavesItsSpecialWhereTheSwapLandedElseAtItsFirstCell) {
    using Special = CellBoard::Special;
    struct Case {
        const char* name;
        std::vector<std::string> rows;
        int moved1, moved2;  // cells of the swap's pieces, -1 for none
        Special special;
        int cell;
    } cases[] = {
        {"three leave nothing", {"AAAB"}, -1, -1, Special::None, 0},
        {"four leave a line piece at the first cell", {"AAAAB"}, -1, -1, Special::Line, 0},
        {"five leave a bomb where the swap put a piece", {"AAAAA"}, 3, 9, Special::Bomb, 3},
        {"both swap pieces in the group: the later one's cell", {"AAAA"}, 2, 1, Special::Line, 2},
        {"six leave nothing", {"AAAAAA"}, -1, -1, Special::None, 0},
        {"a crossing leaves a cross piece", {"ABC", "ABC", "AAA"}, 8, -1, Special::Cross, 8},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CellBoard::Scan s = Make(c.rows).FindMatches();
        ASSERT_EQ(s.lines.size() + s.crossings.size(), 1u);
        bool crossing = s.lines.empty();
        const CellBoard::Group& g = crossing ? s.crossings[0] : s.lines[0];
        EXPECT_EQ(CellBoard::SpecialOf(g, crossing), c.special);
        EXPECT_EQ(CellBoard::SpecialCell(g, c.moved1, c.moved2), c.cell);
    }
}

TEST(CellBoard, TheTorchBurnsTheEnemyBesideElseThePieceBelow) {
    // 'E' stands for an enemy here; the torch is used on the enemy at column 1 of the middle row.
    auto enemy = [](int type) { return type == 'E' - 'A' + 1; };
    struct Case {
        const char* name;
        std::vector<std::string> rows;
        int second;  // cell index, -1 for none
    } cases[] = {
        {"an enemy below before one above", {"AEA", "BEB", "AEA"}, 7},
        {"the enemy above when the one below is no enemy", {"AEA", "BEB", "ACA"}, 1},
        {"no enemy beside: the piece below", {"ACA", "BEB", "ADA"}, 7},
        {"no enemy beside and nothing below", {"ACA", "BEB", "A.A"}, -1},
        {"the bottom row burns the enemy above", {"AEA", "BEB"}, 1},
        {"a lone enemy on the bottom row burns alone", {"ACA", "BEB"}, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(Make(c.rows).TorchSecond(1, 1, enemy), c.second);
    }
}

TEST(CellBoard, AHintSkipsEmptyCellsAndEnemiesUntilOneStands) {
    auto enemy = [](int type) { return type == 'E' - 'A' + 1; };
    CellBoard b = Make({"AE.B"});
    std::vector<std::pair<int, int>> candidates{{1, 0}, {2, 0}, {3, 0}, {0, 0}};
    // Draws: the enemy, then the empty cell, then the last entry left, (0, 0).
    std::vector<int> draws{0, 0, 1};
    size_t next = 0;
    auto below = [&](int n) {
        int v = next < draws.size() ? draws[next++] : 0;
        EXPECT_LT(v, n);
        return v;
    };
    EXPECT_EQ(b.PickHint(candidates, enemy, below), 0);
    EXPECT_EQ(next, draws.size());
    EXPECT_EQ(b.PickHint({{1, 0}, {2, 0}}, enemy, [](int) { return 0; }), -1);
}

}  // namespace

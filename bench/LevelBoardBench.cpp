// The board's own match pass and first legal move beside a tight byte-array reference of each,
// on the same boards: the reference is the least work the rule can take (one byte a cell, no
// groups kept), so the ratio says what the board's bookkeeping costs.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <random>
#include <vector>

#include "level/board/CellBoard.h"

namespace {

constexpr int Side = 9;
constexpr int Boards = 64;
constexpr int Kinds = 5;

struct Sample {
    std::vector<uint8_t> bytes;  // piece kind per cell, 1..Kinds
    CellBoard board;
};

// Random full boards; `lines` keeps the ones with a standing line, otherwise the ones without
// (the boards the first legal move is asked about).
std::vector<Sample> MakeBoards(bool lines) {
    std::mt19937 rng(12345);
    std::uniform_int_distribution<int> kind(1, Kinds);
    std::vector<Sample> out;
    while (int(out.size()) < Boards) {
        Sample s;
        s.bytes.resize(Side * Side);
        s.board = CellBoard(Side, Side, {});
        for (int i = 0; i < Side * Side; ++i) {
            s.bytes[size_t(i)] = uint8_t(kind(rng));
            s.board.Put(i % Side, i / Side, s.bytes[size_t(i)], true, true);
        }
        if (s.board.AnyLine() == lines) out.push_back(std::move(s));
    }
    return out;
}

// Reference match pass: marks every cell of a run of three or more, rows then columns.
int RefMatchPass(const uint8_t* c, uint8_t* marks) {
    int marked = 0;
    for (int i = 0; i < Side * Side; ++i) marks[i] = 0;
    for (int y = 0; y < Side; ++y) {
        const uint8_t* row = c + y * Side;
        for (int x = 0; x < Side;) {
            int e = x + 1;
            while (e < Side && row[e] == row[x]) ++e;
            if (e - x >= 3)
                for (int k = x; k < e; ++k) marked += !marks[y * Side + k]++;
            x = e;
        }
    }
    for (int x = 0; x < Side; ++x)
        for (int y = 0; y < Side;) {
            int e = y + 1;
            while (e < Side && c[e * Side + x] == c[y * Side + x]) ++e;
            if (e - y >= 3)
                for (int k = y; k < e; ++k) marked += !marks[k * Side + x]++;
            y = e;
        }
    return marked;
}

// Reference line test through one cell of a byte board.
bool RefLineAt(const uint8_t* c, int x, int y) {
    uint8_t t = c[y * Side + x];
    int n = 1;
    for (int k = x - 1; k >= 0 && c[y * Side + k] == t; --k) ++n;
    for (int k = x + 1; k < Side && c[y * Side + k] == t; ++k) ++n;
    if (n >= 3) return true;
    n = 1;
    for (int k = y - 1; k >= 0 && c[k * Side + x] == t; --k) ++n;
    for (int k = y + 1; k < Side && c[k * Side + x] == t; ++k) ++n;
    return n >= 3;
}

// Reference first legal move: the board's order (columns outer, rows inner; left, right, up,
// down), each swap made in place, tested through its two cells, and undone.
bool RefFirstLegalMove(uint8_t* c, int& from, int& to) {
    const int dx[] = {-1, 1, 0, 0}, dy[] = {0, 0, -1, 1};
    for (int x = 0; x < Side; ++x)
        for (int y = 0; y < Side; ++y)
            for (int d = 0; d < 4; ++d) {
                int nx = x + dx[d], ny = y + dy[d];
                if (nx < 0 || ny < 0 || nx >= Side || ny >= Side) continue;
                int a = y * Side + x, b = ny * Side + nx;
                std::swap(c[a], c[b]);
                bool line = RefLineAt(c, x, y) || RefLineAt(c, nx, ny);
                std::swap(c[a], c[b]);
                if (line) {
                    from = a;
                    to = b;
                    return true;
                }
            }
    return false;
}

void BM_MatchPassReference(benchmark::State& state) {
    auto boards = MakeBoards(true);
    uint8_t marks[Side * Side];
    size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(RefMatchPass(boards[i].bytes.data(), marks));
        i = (i + 1) % boards.size();
    }
}

void BM_MatchPassBoard(benchmark::State& state) {
    auto boards = MakeBoards(true);
    size_t i = 0;
    for (auto _ : state) {
        auto scan = boards[i].board.FindMatches();
        benchmark::DoNotOptimize(scan.lines.data());
        i = (i + 1) % boards.size();
    }
}

void BM_FirstLegalMoveReference(benchmark::State& state) {
    auto boards = MakeBoards(false);
    size_t i = 0;
    int from = 0, to = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(RefFirstLegalMove(boards[i].bytes.data(), from, to));
        i = (i + 1) % boards.size();
    }
}

void BM_FirstLegalMoveBoard(benchmark::State& state) {
    auto boards = MakeBoards(false);
    size_t i = 0;
    int fx, fy, tx, ty;
    for (auto _ : state) {
        benchmark::DoNotOptimize(boards[i].board.FirstLegalMove(fx, fy, tx, ty));
        i = (i + 1) % boards.size();
    }
}

}  // namespace

BENCHMARK(BM_MatchPassReference);
BENCHMARK(BM_MatchPassBoard);
BENCHMARK(BM_FirstLegalMoveReference);
BENCHMARK(BM_FirstLegalMoveBoard);

// The level's board rules beside byte-array references on the same boards, in one run: the match
// pass through the level (Update3Match on a settled board), the move check through the level and
// on the board model alone, and the first legal move. Each runs on random settled boards, on a
// board whose only move is at the first cell, and on a checkerboard with no move. A reference is
// the least work the rule can take (one byte a cell, each swap tried once, nothing kept), so the
// ratio says what the level's bookkeeping costs; the target is at most twice the reference.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <memory>
#include <random>
#include <vector>

#include "level/Blocks.h"
#include "level/GameSystem.h"
#include "level/board/CellBoard.h"
#include "platform/Engine.h"
#include "platform/PlayerPrefs.h"
#include "platform/world/SpriteRenderer.h"

using namespace platform;

namespace {

constexpr int Side = 9;
constexpr int Cells = Side * Side;
constexpr int Kinds = 5;
constexpr int RandomBoards = 16;

using Bytes = std::vector<uint8_t>;

// ---- References -----------------------------------------------------------------------------

bool RefLineAt(const uint8_t* c, int x, int y) {
    uint8_t t = c[y * Side + x];
    int n = 1;
    for (int k = x - 1; k >= 0 && n < 3 && c[y * Side + k] == t; --k) ++n;
    for (int k = x + 1; k < Side && n < 3 && c[y * Side + k] == t; ++k) ++n;
    if (n >= 3) return true;
    n = 1;
    for (int k = y - 1; k >= 0 && n < 3 && c[k * Side + x] == t; --k) ++n;
    for (int k = y + 1; k < Side && n < 3 && c[k * Side + x] == t; ++k) ++n;
    return n >= 3;
}

// Any run of three, rows then columns: what a pass on a settled board has to find out.
bool RefAnyLine(const uint8_t* c) {
    for (int y = 0; y < Side; ++y)
        for (int x = 2; x < Side; ++x)
            if (c[y * Side + x] == c[y * Side + x - 1] && c[y * Side + x] == c[y * Side + x - 2]) return true;
    for (int x = 0; x < Side; ++x)
        for (int y = 2; y < Side; ++y)
            if (c[y * Side + x] == c[(y - 1) * Side + x] && c[y * Side + x] == c[(y - 2) * Side + x]) return true;
    return false;
}

// The first swap that leaves a line, each swap (right, down) tried once, columns outer.
bool RefFirstMove(uint8_t* c, int& from, int& to) {
    for (int x = 0; x < Side; ++x)
        for (int y = 0; y < Side; ++y) {
            int a = y * Side + x;
            for (int d = 0; d < 2; ++d) {
                int nx = x + (d == 0), ny = y + (d == 1);
                if (nx >= Side || ny >= Side) continue;
                int b = ny * Side + nx;
                std::swap(c[a], c[b]);
                bool line = RefLineAt(c, x, y) || RefLineAt(c, nx, ny);
                std::swap(c[a], c[b]);
                if (line) {
                    from = a;
                    to = b;
                    return true;
                }
            }
        }
    return false;
}

bool RefHasMove(uint8_t* c) {
    int from, to;
    return RefFirstMove(c, from, to) || RefAnyLine(c);
}

int RefCountMoves(Bytes c) {
    int n = 0;
    for (int a = 0; a < Cells; ++a)
        for (int b : {a + 1, a + Side}) {
            if (b >= Cells || (b == a + 1 && b % Side == 0)) continue;
            std::swap(c[size_t(a)], c[size_t(b)]);
            if (RefLineAt(c.data(), a % Side, a / Side) || RefLineAt(c.data(), b % Side, b / Side)) ++n;
            std::swap(c[size_t(a)], c[size_t(b)]);
        }
    return n;
}

// ---- Boards ---------------------------------------------------------------------------------

enum Kind { Random = 0, MoveAtFirstCell = 1, Checkerboard = 2 };

// Four kinds so that no two of a kind are near enough to be lined up by one swap.
Bytes CheckerboardBytes() {
    Bytes c(Cells);
    for (int y = 0; y < Side; ++y)
        for (int x = 0; x < Side; ++x) c[size_t(y * Side + x)] = uint8_t(1 + (x + 2 * y) % 4);
    return c;
}

// The checkerboard with the first cell's piece one swap (down) from a line along the first row.
Bytes FirstCellBytes() {
    Bytes c = CheckerboardBytes();
    c[1] = c[2] = c[Side];  // (1, 0), (2, 0) take the kind of (0, 1)
    return c;
}

std::vector<Bytes> BoardsOf(Kind kind) {
    if (kind == Checkerboard) return {CheckerboardBytes()};
    if (kind == MoveAtFirstCell) return {FirstCellBytes()};
    std::mt19937 rng(2024);
    std::uniform_int_distribution<int> pick(1, Kinds);
    std::vector<Bytes> out;
    while (int(out.size()) < RandomBoards) {
        Bytes c(Cells);
        for (auto& v : c) v = uint8_t(pick(rng));
        if (!RefAnyLine(c.data())) out.push_back(std::move(c));
    }
    return out;
}

const char* Check(Kind kind) {
    for (Bytes c : BoardsOf(kind)) {
        int from, to;
        bool move = RefFirstMove(c.data(), from, to);
        if (kind == Checkerboard && (move || RefAnyLine(c.data()))) return "the checkerboard has a move";
        if (kind == MoveAtFirstCell && (!move || from != 0 || RefCountMoves(c) != 1))
            return "the first-cell board's only move is not at the first cell";
    }
    return nullptr;
}

CellBoard ModelOf(const Bytes& c) {
    CellBoard b(Side, Side, {});
    for (int i = 0; i < Cells; ++i) b.Put(i % Side, i / Side, c[size_t(i)], true, true);
    return b;
}

// A level controller standing the board's pieces, settled, as the player faces it.
class LevelBoards {
public:
    explicit LevelBoards(const std::vector<Bytes>& boards) : engine_(EngineOptions{}) {
        PlayerPrefs::DeleteAll();
        GameSystem::Reset();
        // Every controller sets up on an empty board first: a controller's set-up clears the
        // pieces standing in the scene, another board's as well.
        for (size_t i = 0; i < boards.size(); ++i) {
            GameObject* root = engine_.CreateObject("Board");
            auto* sys = root->AddComponent<GameSystem>();
            sys->_maxX = sys->_maxY = Side;
            sys->_boardshape.assign(Cells, 1);
            sys->_blockEntry.assign(Side, true);
            systems_.push_back(sys);
        }
        engine_.Frame();
        for (size_t i = 0; i < boards.size(); ++i) Fill(systems_[i], boards[i]);
    }
    GameSystem* operator[](size_t i) const { return systems_[i]; }
    size_t size() const { return systems_.size(); }
    // Each controller's board model holds the board it was given.
    bool Hold(const std::vector<Bytes>& boards) const {
        for (size_t i = 0; i < boards.size(); ++i)
            for (int k = 0; k < Cells; ++k)
                if (systems_[i]->GetBlocks().Codes().TypeAt(k % Side, k / Side) != boards[i][size_t(k)]) return false;
        return true;
    }

private:
    void Fill(GameSystem* sys, const Bytes& c) {
        GameObject* root = &sys->gameObject();
        for (int i = 0; i < Cells; ++i) {
            int x = i % Side, y = i / Side;
            GameObject* o = engine_.CreateObject("piece", root);
            o->AddComponent<SpriteRenderer>()->SetSprite("emoji:🪵@180");
            Blocks* b = o->AddComponent<Blocks>();
            b->_type = c[size_t(i)];
            b->init(sys);
            b->movePos(x, y);
            Vector2 p = sys->blockPos(x, y);
            o->transform.localPosition = {p.x, p.y, 0};
            b->_isAnimation = false;
            sys->GetBlocks().Set(x, y, b);
        }
        sys->_isFieldFull = true;
    }

    Engine engine_;
    std::vector<GameSystem*> systems_;
};

#define CHECK_BOARDS(state, kind)          \
    if (const char* fault = Check(kind)) { \
        (state).SkipWithError(fault);      \
        return;                            \
    }

// ---- Match pass -----------------------------------------------------------------------------

void BM_MatchPassReference(benchmark::State& state) {
    Kind kind = Kind(state.range(0));
    CHECK_BOARDS(state, kind);
    auto boards = BoardsOf(kind);
    size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(RefAnyLine(boards[i].data()));
        i = (i + 1) % boards.size();
    }
}

void BM_MatchPassLevel(benchmark::State& state) {
    Kind kind = Kind(state.range(0));
    CHECK_BOARDS(state, kind);
    LevelBoards level(BoardsOf(kind));
    if (!level.Hold(BoardsOf(kind))) return state.SkipWithError("a level board lost its pieces");
    size_t i = 0;
    for (auto _ : state) {
        level[i]->Update3Match();
        i = (i + 1) % level.size();
    }
}

// ---- Move check -----------------------------------------------------------------------------

void BM_MoveCheckReference(benchmark::State& state) {
    Kind kind = Kind(state.range(0));
    CHECK_BOARDS(state, kind);
    auto boards = BoardsOf(kind);
    size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(RefHasMove(boards[i].data()));
        i = (i + 1) % boards.size();
    }
}

void BM_MoveCheckBoard(benchmark::State& state) {
    Kind kind = Kind(state.range(0));
    CHECK_BOARDS(state, kind);
    std::vector<CellBoard> models;
    for (const Bytes& c : BoardsOf(kind)) models.push_back(ModelOf(c));
    size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(models[i].HasMove());
        i = (i + 1) % models.size();
    }
}

void BM_MoveCheckLevel(benchmark::State& state) {
    Kind kind = Kind(state.range(0));
    CHECK_BOARDS(state, kind);
    LevelBoards level(BoardsOf(kind));
    if (!level.Hold(BoardsOf(kind))) return state.SkipWithError("a level board lost its pieces");
    size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(level[i]->HasAvailableMove());
        i = (i + 1) % level.size();
    }
}

// ---- First legal move -----------------------------------------------------------------------

void BM_FirstMoveReference(benchmark::State& state) {
    Kind kind = Kind(state.range(0));
    CHECK_BOARDS(state, kind);
    auto boards = BoardsOf(kind);
    size_t i = 0;
    int from = 0, to = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(RefFirstMove(boards[i].data(), from, to));
        i = (i + 1) % boards.size();
    }
}

void BM_FirstMoveBoard(benchmark::State& state) {
    Kind kind = Kind(state.range(0));
    CHECK_BOARDS(state, kind);
    std::vector<CellBoard> models;
    for (const Bytes& c : BoardsOf(kind)) models.push_back(ModelOf(c));
    size_t i = 0;
    int fx, fy, tx, ty;
    for (auto _ : state) {
        benchmark::DoNotOptimize(models[i].FirstLegalMove(fx, fy, tx, ty));
        i = (i + 1) % models.size();
    }
}

void Boards(benchmark::internal::Benchmark* b) {
    b->ArgName("board");  // 0 random, 1 only move at the first cell, 2 checkerboard without a move
    for (int kind : {Random, MoveAtFirstCell, Checkerboard}) b->Arg(kind);
}

}  // namespace

BENCHMARK(BM_MatchPassReference)->Apply(Boards);
BENCHMARK(BM_MatchPassLevel)->Apply(Boards);
BENCHMARK(BM_MoveCheckReference)->Apply(Boards);
BENCHMARK(BM_MoveCheckBoard)->Apply(Boards);
BENCHMARK(BM_MoveCheckLevel)->Apply(Boards);
BENCHMARK(BM_FirstMoveReference)->Apply(Boards);
BENCHMARK(BM_FirstMoveBoard)->Apply(Boards);

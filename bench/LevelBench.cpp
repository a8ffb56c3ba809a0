// Figures for the match-3 board: the match pass, the move check and one game-process tick on a
// full 9 x 9 board, and a headless frame of the busiest level while a cascade falls.
#include <benchmark/benchmark.h>

#include <string>

#include "GladeCascade.h"
#include "app/GameRegistry.h"
#include "level/Blocks.h"
#include "level/GameSystem.h"
#include "platform/Engine.h"
#include "platform/PlayerPrefs.h"
#include "platform/SceneManager.h"
#include "platform/world/SpriteRenderer.h"

using namespace platform;

namespace {

constexpr int Side = 9;

// A full board without a standing line but with moves, as the player usually faces it.
GameSystem* MakeBoard(Engine& engine) {
    PlayerPrefs::DeleteAll();
    GameSystem::Reset();
    GameObject* root = engine.CreateObject("Board");
    auto* sys = root->AddComponent<GameSystem>();
    sys->_maxX = sys->_maxY = Side;
    sys->_boardshape.assign(Side * Side, 1);
    sys->_blockEntry.assign(Side, true);
    engine.Frame();  // the controller's set-up runs on the empty board
    const int types[] = {1, 2, 3, 6};
    for (int y = 0; y < Side; ++y)
        for (int x = 0; x < Side; ++x) {
            GameObject* o = engine.CreateObject("piece", root);
            o->AddComponent<SpriteRenderer>()->SetSprite("emoji:🪵@180");
            Blocks* b = o->AddComponent<Blocks>();
            b->_type = types[(x + 2 * y) % 4];
            // One swap away from a line, in the middle of the board.
            if ((x == 4 && y == 4) || (x == 5 && y == 4) || (x == 6 && y == 3)) b->_type = 9;
            b->init(sys);
            b->movePos(x, y);
            Vector2 p = sys->blockPos(x, y);
            o->transform.localPosition = {p.x, p.y, 0};
            b->_isAnimation = false;
            sys->GetBlocks().Set(x, y, b);
        }
    sys->_isFieldFull = true;
    return sys;
}

void BM_MatchPassFullBoard(benchmark::State& state) {
    Engine engine{EngineOptions{}};
    GameSystem* sys = MakeBoard(engine);
    for (auto _ : state) sys->Update3Match();
}

void BM_MoveCheckFullBoard(benchmark::State& state) {
    Engine engine{EngineOptions{}};
    GameSystem* sys = MakeBoard(engine);
    for (auto _ : state) benchmark::DoNotOptimize(sys->HasAvailableMove());
}

void BM_GameProcessTickFullBoard(benchmark::State& state) {
    Engine engine{EngineOptions{}};
    GameSystem* sys = MakeBoard(engine);
    sys->GameProcessTick();  // the hint is chosen once; later ticks only keep it
    for (auto _ : state) {
        sys->_updateHint = true;  // as after every swap or fall
        sys->GameProcessTick();
    }
}

// A headless frame of the busiest level while its cascade falls.
void BM_HeadlessFrameGladeMidCascade(benchmark::State& state) {
    GladeCascade glade;
    if (!glade.System()) {
        state.SkipWithError("the Glade level did not open");
        return;
    }
    for (auto _ : state) {
        if (glade.Resting()) {
            state.PauseTiming();
            glade.ClearBottomRows();
            state.ResumeTiming();
        }
        glade.Engine().Frame();
    }
}

}  // namespace

BENCHMARK(BM_MatchPassFullBoard);
BENCHMARK(BM_MoveCheckFullBoard);
BENCHMARK(BM_GameProcessTickFullBoard);
BENCHMARK(BM_HeadlessFrameGladeMidCascade);

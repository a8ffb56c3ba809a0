// Figures for the match-3 board: the match pass, the move check and one game-process tick on a
// full 9 x 9 board, and a headless frame of the busiest level while a cascade falls.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <string>
#include <vector>

#include "BenchSupport.h"
#include "GladeCascade.h"
#include "app/GameRegistry.h"
#include "level/Blocks.h"
#include "level/GameSystem.h"
#include "platform/Engine.h"
#include "platform/PlayerPrefs.h"
#include "platform/SceneManager.h"
#include "platform/Time.h"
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

// The reference of the versus figure: 500 plain objects in groups of ten, each turning a little
// every frame, as BM_HeadlessFrame500Objects builds them.
class Turner : public Component {
public:
    float angle = 0;
    void Update() override {
        angle += 90.0f * Time::DeltaTime();
        gameObject().transform.localRotationZ = angle;
    }
};

// Seconds of one frame, the mean of a block of frames; `between` runs untimed before each.
template <class F>
double FrameSeconds(Engine& engine, int frames, F between) {
    std::chrono::steady_clock::duration spent{};
    for (int i = 0; i < frames; ++i) {
        between();
        auto start = std::chrono::steady_clock::now();
        engine.Frame();
        spent += std::chrono::steady_clock::now() - start;
    }
    return std::chrono::duration<double>(spent).count() / frames;
}

// The Glade frame mid-cascade over the 500-object frame, in one run: the two are timed in turn,
// block after block (only one engine lives at a time), and the medians are compared.
void BM_HeadlessFrameGladeVersus500Objects(benchmark::State& state) {
    constexpr int Frames = 1500;
    std::vector<double> plain, glade;
    for (auto _ : state) {
        {
            Engine engine{EngineOptions{}};
            for (int i = 0; i < 50; ++i) {
                GameObject* parent = engine.CreateObject("Group" + std::to_string(i));
                parent->AddComponent<Turner>();
                for (int j = 0; j < 9; ++j) engine.CreateObject("Item", parent)->AddComponent<Turner>();
            }
            engine.Frame();
            plain.push_back(FrameSeconds(engine, Frames, [] {}));
        }
        GladeCascade level;
        if (!level.System()) {
            state.SkipWithError("the Glade level did not open");
            return;
        }
        glade.push_back(FrameSeconds(level.Engine(), Frames, [&] {
            if (level.Resting()) level.ClearBottomRows();
        }));
    }
    state.counters["objects500_us"] = Median(plain) * 1e6;
    state.counters["glade_us"] = Median(glade) * 1e6;
    state.counters["frame_ratio"] = Median(plain) > 0 ? Median(glade) / Median(plain) : 0;
}

}  // namespace

BENCHMARK(BM_HeadlessFrameGladeVersus500Objects)->Iterations(5)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_MatchPassFullBoard);
BENCHMARK(BM_MoveCheckFullBoard);
BENCHMARK(BM_GameProcessTickFullBoard);
BENCHMARK(BM_HeadlessFrameGladeMidCascade);

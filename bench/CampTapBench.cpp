// What the camp's Build buttons cost the frame that handles the tap: the slowest frame of a tap
// on the bottom bar's Build button and on a building card of the build window, beside the camp
// standing still; each with the frame's own work alone and with the software renderer drawing it
// layered, as the window draws.
#include <SDL2/SDL.h>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <string>

#include "BenchSupport.h"
#include "SoftwareTarget.h"
#include "app/GameRegistry.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/Input.h"
#include "platform/PlayerPrefs.h"
#include "platform/ProcessState.h"
#include "platform/Renderer.h"
#include "platform/ScriptDriver.h"
#include "survivor/PersonResources.h"

using namespace platform;

namespace {

using Target = SoftwareTarget;

class Camp {
public:
    // `stocked`: every kind at 50, so the building cards can be built; else a fresh camp's stock.
    explicit Camp(bool stocked) : engine_(EngineOptions{}) {
        FreshGameState();
        if (stocked)
            for (int kind = 0; kind < PersonResources::KindCount; ++kind) PersonResources::Resource[kind] = 50;
        engine_.LoadSceneNow("Home");
        for (int i = 0; i < 120; ++i) engine_.Frame();
    }
    Engine& engine() { return engine_; }

    // The slowest of the frames a tap on `path` runs (press, release, one more), each drawn when
    // a renderer is given; "" runs the same frames with nothing tapped.
    double SlowestTapFrame(const std::string& path, Renderer* renderer) {
        GameObject* object = path.empty() ? nullptr : ScriptDriver::ObjectAtPath(path);
        if (!path.empty() && (!object || !object->activeInHierarchy())) return -1;
        Vector2 at = object ? ScriptDriver::ScreenCentre(object) : Vector2{};
        double slowest = 0;
        for (int frame = 0; frame < 3; ++frame) {
            if (object && frame < 2)
                Input::PushPointer(frame == 0 ? PointerEvent::Type::Down : PointerEvent::Type::Up, at);
            auto start = std::chrono::steady_clock::now();
            engine_.Frame();
            if (renderer) {
                renderer->Prepare(engine_);
                renderer->Draw(Renderer::DrawMode::Layered);
            }
            slowest =
                std::max(slowest, std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
        }
        return slowest;
    }

private:
    Engine engine_;
};

// Each iteration is a player's first tap of a session: a fresh camp, drawn a few times by a
// fresh renderer (layered, as the window draws), then the tap. `drawn` 0 times the frames' own
// work alone.
void TapBench(benchmark::State& state, const char* path, bool stocked) {
    bool drawn = state.range(0) != 0;
    for (auto _ : state) {
        state.PauseTiming();
        double slowest = 0;
        {
            Camp camp(stocked);
            Target target;
            Renderer renderer(target.sdl);
            for (int i = 0; i < 3; ++i) camp.SlowestTapFrame("", &renderer);
            state.ResumeTiming();
            slowest = camp.SlowestTapFrame(path, drawn ? &renderer : nullptr);
            state.PauseTiming();
        }
        state.ResumeTiming();
        if (slowest < 0) return state.SkipWithError((std::string("no active ") + path).c_str());
        state.SetIterationTime(slowest);
    }
}

// The reference: the same frames with nothing tapped.
void BM_CampFirstFramesStanding(benchmark::State& state) { TapBench(state, "", false); }
// The bottom bar's Build button.
void BM_CampFirstTapOnTheBarsBuild(benchmark::State& state) { TapBench(state, "Canvas/BottomBar/Build", false); }
// A building card the camp cannot pay for: it opens the window of what is missing.
void BM_CampFirstTapOnABuildingItCannotPay(benchmark::State& state) {
    TapBench(state, "Canvas/BuildWindow/Panel/Build0", false);
}
// A building card it can pay for: it opens the build preview.
void BM_CampFirstTapOnABuildingItCanPay(benchmark::State& state) {
    TapBench(state, "Canvas/BuildWindow/Panel/Build0", true);
}

// A new game's guided path up to the tap the guide asks for on the bottom bar's Build, as the
// main tutorial session plays it, then that tap.
void BM_CampGuidedTapOnTheBarsBuild(benchmark::State& state) {
    bool drawn = state.range(0) != 0;
    const char* path = GuidedPathToTheBarsBuild;
    for (auto _ : state) {
        state.PauseTiming();
        double slowest = 0;
        {
            FreshGameState();
            Engine engine{EngineOptions{}};
            Target target;
            Renderer renderer(target.sdl);
            engine.LoadSceneNow("Start");
            ScriptDriver driver(engine);
            if (driver.RunText(path, "guided") != 0) return state.SkipWithError("the guided path did not play");
            renderer.Prepare(engine);
            renderer.Draw(Renderer::DrawMode::Layered);
            GameObject* build = ScriptDriver::ObjectAtPath("Canvas/BottomBar/Build");
            if (!build) return state.SkipWithError("no Build button");
            Vector2 at = ScriptDriver::ScreenCentre(build);
            state.ResumeTiming();
            double prepared = 0;
            for (int frame = 0; frame < 3; ++frame) {
                if (frame < 2) Input::PushPointer(frame == 0 ? PointerEvent::Type::Down : PointerEvent::Type::Up, at);
                auto start = std::chrono::steady_clock::now();
                engine.Frame();
                auto framed = std::chrono::steady_clock::now();
                if (drawn) {
                    renderer.Prepare(engine);
                    prepared = std::max(
                        prepared, std::chrono::duration<double>(std::chrono::steady_clock::now() - framed).count());
                    renderer.Draw(Renderer::DrawMode::Layered);
                }
                double took = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
                if (drawn && took > slowest) {
                    state.counters["fills"] = renderer.LastFrameCost().fills;
                    state.counters["graphics"] = renderer.LastFrameCost().drawn;
                    state.counters["layer_painted"] = renderer.LastFrameCost().layerPainted;
                }
                slowest =
                    std::max(slowest, std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
            }
            state.PauseTiming();
            state.counters["prepare_ms"] = prepared * 1000;
        }
        state.ResumeTiming();
        state.SetIterationTime(slowest);
    }
}

}  // namespace

BENCHMARK(BM_CampGuidedTapOnTheBarsBuild)
    ->ArgName("drawn")
    ->Arg(0)
    ->Arg(1)
    ->UseManualTime()
    ->Iterations(6)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CampFirstFramesStanding)
    ->ArgName("drawn")
    ->Arg(0)
    ->Arg(1)
    ->UseManualTime()
    ->Iterations(6)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CampFirstTapOnTheBarsBuild)
    ->ArgName("drawn")
    ->Arg(0)
    ->Arg(1)
    ->UseManualTime()
    ->Iterations(6)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CampFirstTapOnABuildingItCannotPay)
    ->ArgName("drawn")
    ->Arg(0)
    ->Arg(1)
    ->UseManualTime()
    ->Iterations(6)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CampFirstTapOnABuildingItCanPay)
    ->ArgName("drawn")
    ->Arg(0)
    ->Arg(1)
    ->UseManualTime()
    ->Iterations(6)
    ->Unit(benchmark::kMillisecond);

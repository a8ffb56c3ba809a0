// What each scene's first load costs in a session that visits every scene once, in the game's
// order, from a fresh process (no scene or template file read yet, every static back to a fresh
// start): the scene is built, woken and announced, its first frame runs and is drawn as a window
// draws it (SDL's software renderer, textures made by earlier scenes kept, as a window keeps them). The counters give
// each scene's median in milliseconds and the slowest of them, against the budget of two frames at 60 a second.
#include <SDL2/SDL.h>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <map>
#include <string>
#include <vector>

#include "BenchSupport.h"
#include "SoftwareTarget.h"
#include "app/GameRegistry.h"
#include "platform/Engine.h"
#include "platform/PlayerPrefs.h"
#include "platform/ProcessState.h"
#include "platform/Renderer.h"
#include "platform/SceneLoader.h"
#include "platform/SceneManager.h"

using namespace platform;

namespace {

constexpr double BudgetMs = 33;

using Target = SoftwareTarget;

// One session that visits every scene once, in the game's order, from a fresh process: what each
// visit costs, in milliseconds.
struct Visit {
    double loadMs = 0, drawnMs = 0;
};

std::map<std::string, Visit> FirstVisitsMs(const std::vector<std::string>& scenes) {
    SceneLoader::ClearCache();
    Target target;
    Engine engine{EngineOptions{}};
    FreshGameState();
    Renderer renderer(target.sdl);
    std::map<std::string, Visit> ms;
    auto since = [](auto start) {
        return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    };
    for (const std::string& scene : scenes) {
        auto start = std::chrono::steady_clock::now();
        engine.LoadSceneNow(scene);
        engine.Frame();
        ms[scene].loadMs = since(start);
        renderer.Prepare(engine);
        renderer.Draw(Renderer::DrawMode::Layered);
        SDL_RenderFlush(target.sdl);
        ms[scene].drawnMs = since(start);
    }
    return ms;
}

void BM_SceneFirstLoad(benchmark::State& state) {
    std::map<std::string, std::vector<double>> times, drawn;
    std::vector<std::string> scenes;
    {
        Engine engine{EngineOptions{}};
        scenes = SceneManager::BuildScenes();
    }
    for (auto _ : state)
        for (auto& [scene, visit] : FirstVisitsMs(scenes)) {
            times[scene].push_back(visit.loadMs);
            drawn[scene].push_back(visit.drawnMs);
        }
    auto median = [](std::vector<double> v) {
        std::sort(v.begin(), v.end());
        return v[v.size() / 2];
    };
    double worst = 0, worstDrawn = 0;
    for (auto& [scene, ms] : times) {
        state.counters[scene + "_ms"] = median(ms);
        worst = std::max(worst, median(ms));
        worstDrawn = std::max(worstDrawn, median(drawn[scene]));
    }
    state.counters["slowest_ms"] = worst;
    state.counters["slowest_drawn_ms"] = worstDrawn;
    state.counters["slowest_over_budget"] = worst / BudgetMs;
}

}  // namespace

BENCHMARK(BM_SceneFirstLoad)->Iterations(5)->Unit(benchmark::kMillisecond);

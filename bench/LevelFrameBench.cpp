// What drawing an animating level frame costs under SDL's software renderer, next to its
// reference: a bare loop that clears and copies one full-screen texture. The level is Glade
// mid-cascade (its bottom rows are cleared whenever the board rests), drawn whole as a screenshot
// is and layered as the window draws it; `fills` is the painted area in full screens, `calls` the
// draw calls made on SDL, and `ratio` the level frame's median time over the bare frame's.
#include <SDL2/SDL.h>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <vector>

#include "BenchSupport.h"
#include "GladeCascade.h"
#include "SoftwareTarget.h"
#include "level/GameSystem.h"
#include "platform/Engine.h"
#include "platform/Renderer.h"

using namespace platform;

namespace {

using Target = SoftwareTarget;

// The reference frame: a clear and one window-sized texture copied over it.
struct BareFrame {
    Target target;
    SDL_Texture* tex = SDL_CreateTexture(target.sdl, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC,
                                         Renderer::DesignWidth, Renderer::DesignHeight);
    BareFrame() {
        // Half-transparent pixels, so that every pixel is blended as a layer of the game's is.
        std::vector<uint32_t> pixels(size_t(Renderer::DesignWidth) * Renderer::DesignHeight, 0x80c08040u);
        SDL_UpdateTexture(tex, nullptr, pixels.data(), Renderer::DesignWidth * 4);
        SDL_SetTextureBlendMode(tex, SDL_BLENDMODE_BLEND);
    }
    ~BareFrame() { SDL_DestroyTexture(tex); }
    void Draw() {
        SDL_SetRenderDrawColor(target.sdl, 30, 60, 90, 255);
        SDL_RenderClear(target.sdl);
        SDL_RenderCopy(target.sdl, tex, nullptr, nullptr);
        SDL_RenderFlush(target.sdl);
    }
};

double Milliseconds(std::chrono::steady_clock::time_point from) {
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - from).count();
}

// The bare frame's median time, measured in the same run as the frame it is set beside.
double BareFrameMs(int frames) {
    BareFrame bare;
    std::vector<double> times;
    for (int i = 0; i < frames; ++i) {
        auto t0 = std::chrono::steady_clock::now();
        bare.Draw();
        times.push_back(Milliseconds(t0));
    }
    return Median(times);
}

void BM_BareOneTextureFrameSoftware(benchmark::State& state) {
    BareFrame bare;
    for (auto _ : state) bare.Draw();
    state.counters["fills"] = 2;
    state.counters["calls"] = 2;
}

void BM_LevelFrameSoftware(benchmark::State& state) {
    auto mode = state.range(0) ? Renderer::DrawMode::Layered : Renderer::DrawMode::Whole;
    GladeCascade glade;
    if (!glade.System()) {
        state.SkipWithError("the Glade level did not open");
        return;
    }
    Engine& engine = glade.Engine();
    Target target;
    double fills = 0, drawn = 0, kept = 0, calls = 0, repaints = 0;
    std::vector<double> times;
    int frames = 0;
    auto cascade = [&] {
        if (glade.Resting()) glade.ClearBottomRows();
        engine.Frame();
    };
    {
        Renderer renderer(target.sdl);
        // A window has drawn the level before its cascade: the first two frames build the layer.
        for (int i = 0; i < 2; ++i) {
            cascade();
            renderer.Prepare(engine);
            renderer.Draw(mode);
        }
        for (auto _ : state) {
            state.PauseTiming();
            cascade();
            state.ResumeTiming();
            auto t0 = std::chrono::steady_clock::now();
            renderer.Prepare(engine);
            renderer.Draw(mode);
            SDL_RenderFlush(target.sdl);
            times.push_back(Milliseconds(t0));
            calls += renderer.LastFrameCost().calls;
            fills += renderer.LastFrameCost().fills;
            repaints += renderer.LastFrameCost().layerPainted;
            drawn += renderer.LastFrameCost().drawn;
            kept += renderer.LastFrameCost().fromLayer;
            ++frames;
        }
    }
    if (frames == 0) return;
    state.counters["fills"] = fills / frames;
    state.counters["repaints"] = repaints;
    state.counters["drawn"] = drawn / frames;
    state.counters["kept"] = kept / frames;
    state.counters["calls"] = calls / frames;
    // Medians of both, the bare frames drawn right after the level's.
    double frameMs = Median(times), bareMs = BareFrameMs(200);
    state.counters["frame_ms"] = frameMs;
    state.counters["bare_ms"] = bareMs;
    state.counters["ratio"] = bareMs > 0 ? frameMs / bareMs : 0;
}

}  // namespace

BENCHMARK(BM_BareOneTextureFrameSoftware)->Unit(benchmark::kMillisecond);
// A second of the cascade (repaints of the layer included), whatever the run's minimum time.
BENCHMARK(BM_LevelFrameSoftware)->ArgName("layered")->Arg(0)->Arg(1)->Iterations(60)->Unit(benchmark::kMillisecond);

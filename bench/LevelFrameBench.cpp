// What drawing an animating level frame costs under SDL's software renderer, next to its
// reference: a bare loop that clears and copies one full-screen texture. The level is Glade
// mid-cascade (its bottom rows are cleared whenever the board rests), drawn whole as a screenshot
// is and layered as the window draws it; `fills` is the painted area in full screens.
#include <SDL2/SDL.h>
#include <benchmark/benchmark.h>

#include <cstdint>
#include <vector>

#include "GladeCascade.h"
#include "level/GameSystem.h"
#include "platform/Engine.h"
#include "platform/Renderer.h"

using namespace platform;

namespace {

struct Target {
    SDL_Surface* surface =
        SDL_CreateRGBSurfaceWithFormat(0, Renderer::DesignWidth, Renderer::DesignHeight, 32, SDL_PIXELFORMAT_RGB888);
    SDL_Renderer* sdl = SDL_CreateSoftwareRenderer(surface);
    ~Target() {
        SDL_DestroyRenderer(sdl);
        SDL_FreeSurface(surface);
    }
};

void BM_BareOneTextureFrameSoftware(benchmark::State& state) {
    Target target;
    SDL_Texture* tex = SDL_CreateTexture(target.sdl, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC,
                                         Renderer::DesignWidth, Renderer::DesignHeight);
    // Half-transparent pixels, so that every pixel is blended as a layer of the game's is.
    std::vector<uint32_t> pixels(size_t(Renderer::DesignWidth) * Renderer::DesignHeight, 0x80c08040u);
    SDL_UpdateTexture(tex, nullptr, pixels.data(), Renderer::DesignWidth * 4);
    SDL_SetTextureBlendMode(tex, SDL_BLENDMODE_BLEND);
    for (auto _ : state) {
        SDL_SetRenderDrawColor(target.sdl, 30, 60, 90, 255);
        SDL_RenderClear(target.sdl);
        SDL_RenderCopy(target.sdl, tex, nullptr, nullptr);
        SDL_RenderFlush(target.sdl);
    }
    SDL_DestroyTexture(tex);
    state.counters["fills"] = 2;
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
    double fills = 0, drawn = 0, kept = 0;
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
            renderer.Prepare(engine);
            renderer.Draw(mode);
            SDL_RenderFlush(target.sdl);
            fills += renderer.LastFrameCost().fills;
            drawn += renderer.LastFrameCost().drawn;
            kept += renderer.LastFrameCost().fromLayer;
            ++frames;
        }
    }
    if (frames == 0) return;
    state.counters["fills"] = fills / frames;
    state.counters["drawn"] = drawn / frames;
    state.counters["kept"] = kept / frames;
}

}  // namespace

BENCHMARK(BM_BareOneTextureFrameSoftware)->Unit(benchmark::kMillisecond);
// A second of the cascade (repaints of the layer included), whatever the run's minimum time.
BENCHMARK(BM_LevelFrameSoftware)->ArgName("layered")->Arg(0)->Arg(1)->Iterations(60)->Unit(benchmark::kMillisecond);

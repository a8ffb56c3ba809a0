// What an animating level frame costs the process in a real window, beside a bare frame drawn in
// the same window: a clear and one window-sized half-transparent texture. CPU time is the
// process's (the GL driver's own threads count, as they do for a player's battery), taken per
// frame over the level's frame, its drawing and the present; the bare frames follow the level's
// in the same run. Glade is mid-cascade as in the software benchmark. Without a display (no
// DISPLAY or WAYLAND_DISPLAY) the benchmark says so and measures nothing.
#include <SDL2/SDL.h>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <ctime>
#include <string>
#include <vector>

#include "BenchSupport.h"
#include "GladeCascade.h"
#include "app/GameRegistry.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/Input.h"
#include "platform/PlayerPrefs.h"
#include "platform/ProcessState.h"
#include "platform/Renderer.h"
#include "platform/ScriptDriver.h"
#include "platform/SdlBackend.h"

using namespace platform;

namespace {

double CpuMs() {
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return double(t.tv_sec) * 1000.0 + double(t.tv_nsec) / 1e6;
}

// A window as the game opens it: its share of the display's height at most, the design's aspect, the
// design's logical size over it.
struct Window {
    SDL_Window* window = nullptr;
    SDL_Renderer* sdl = nullptr;
    std::string driver;
    Window() {
        if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return;
        int height = Renderer::DesignHeight;
        SDL_Rect usable;
        if (SDL_GetDisplayUsableBounds(0, &usable) == 0 && usable.h > 0)
            height = std::min(height, int(usable.h * SdlBackend::DesktopHeightShare));
        int width = height * Renderer::DesignWidth / Renderer::DesignHeight;
        window = SDL_CreateWindow("bench", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                                  SDL_WINDOW_ALLOW_HIGHDPI);
        if (!window) return;
        sdl = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_TARGETTEXTURE);
        if (!sdl) return;
        SDL_RenderSetLogicalSize(sdl, Renderer::DesignWidth, Renderer::DesignHeight);
        SDL_RendererInfo info;
        if (SDL_GetRendererInfo(sdl, &info) == 0) driver = info.name;
    }
    ~Window() {
        if (sdl) SDL_DestroyRenderer(sdl);
        if (window) SDL_DestroyWindow(window);
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }
    float RasterScale() const {
        int w = 0, h = 0;
        SDL_GetRendererOutputSize(sdl, &w, &h);
        return std::min(float(w) / Renderer::DesignWidth, float(h) / Renderer::DesignHeight);
    }
    void Pump() {
        SDL_Event e;
        while (SDL_PollEvent(&e)) {
        }
    }
};

// The bare frames' median CPU time in `w`.
double BareFrameCpuMs(Window& w, int frames) {
    SDL_Texture* tex = SDL_CreateTexture(w.sdl, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC,
                                         Renderer::DesignWidth, Renderer::DesignHeight);
    std::vector<uint32_t> pixels(size_t(Renderer::DesignWidth) * Renderer::DesignHeight, 0x80c08040u);
    SDL_UpdateTexture(tex, nullptr, pixels.data(), Renderer::DesignWidth * 4);
    SDL_SetTextureBlendMode(tex, SDL_BLENDMODE_BLEND);
    std::vector<double> times;
    for (int i = 0; i < frames + 5; ++i) {
        double t0 = CpuMs();
        w.Pump();
        SDL_SetRenderDrawColor(w.sdl, 30, 60, 90, 255);
        SDL_RenderClear(w.sdl);
        SDL_RenderCopy(w.sdl, tex, nullptr, nullptr);
        SDL_RenderPresent(w.sdl);
        if (i >= 5) times.push_back(CpuMs() - t0);
    }
    SDL_DestroyTexture(tex);
    return Median(times);
}

void BM_LevelFrameWindowVersusBare(benchmark::State& state) {
    if (!std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY"))
        return state.SkipWithError("no display: run it under a window system (xvfb-run) for this figure");
    GladeCascade glade;
    if (!glade.System()) return state.SkipWithError("the Glade level did not open");
    Engine& engine = glade.Engine();
    Window w;
    if (!w.sdl) return state.SkipWithError((std::string("no window renderer: ") + SDL_GetError()).c_str());
    std::vector<double> times;
    double calls = 0, fills = 0, repaints = 0, patches = 0;
    int frames = 0;
    {
        Renderer renderer(w.sdl);
        renderer.SetRasterScale(w.RasterScale());
        auto frame = [&] {
            w.Pump();
            if (glade.Resting()) glade.ClearBottomRows();
            engine.Frame();
            renderer.Prepare(engine);
            renderer.Draw(Renderer::DrawMode::Layered);
            SDL_RenderPresent(w.sdl);
        };
        // A player's first swap comes a while after the level opened: its HUD has been on the
        // screen for a second or more when the cascade runs.
        for (int i = 0; i < 90; ++i) frame();
        for (auto _ : state) {
            double t0 = CpuMs();
            frame();
            times.push_back(CpuMs() - t0);
            calls += renderer.LastFrameCost().calls;
            fills += renderer.LastFrameCost().fills;
            repaints += renderer.LastFrameCost().layerPainted;
            patches += renderer.LastFrameCost().layerPatched;
            ++frames;
        }
    }
    if (frames == 0) return;
    double frameMs = Median(times), bareMs = BareFrameCpuMs(w, 120);
    state.SetLabel(w.driver);
    state.counters["calls"] = calls / frames;
    state.counters["fills"] = fills / frames;
    state.counters["repaints"] = repaints;
    state.counters["patches"] = patches;
    state.counters["cpu_ms"] = frameMs;
    double sum = 0;
    for (double t : times) sum += t;
    state.counters["mean_cpu_ms"] = sum / double(times.size());
    state.counters["bare_cpu_ms"] = bareMs;
    state.counters["ratio"] = bareMs > 0 ? frameMs / bareMs : 0;
}

// The guided tap on the camp's Build in a window: the slowest of its frames from the tap to the
// picture presented (wall time, the GL driver's threads drawing in parallel), beside the
// same frames' own work with nothing drawn.
void BM_CampGuidedBuildTapWindow(benchmark::State& state) {
    if (!std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY"))
        return state.SkipWithError("no display: run it under a window system (xvfb-run) for this figure");
    const char* path = GuidedPathToTheBarsBuild;
    Window w;
    if (!w.sdl) return state.SkipWithError((std::string("no window renderer: ") + SDL_GetError()).c_str());
    std::vector<double> drawnMs, workMs;
    for (auto _ : state) {
        for (int drawn = 0; drawn < 2; ++drawn) {
            FreshGameState();
            Engine engine{EngineOptions{}};
            Renderer renderer(w.sdl);
            renderer.SetRasterScale(w.RasterScale());
            engine.LoadSceneNow("Start");
            ScriptDriver driver(engine);
            if (driver.RunText(path, "guided") != 0) return state.SkipWithError("the guided path did not play");
            for (int i = 0; i < 3; ++i) {
                w.Pump();
                engine.Frame();
                renderer.Prepare(engine);
                renderer.Draw(Renderer::DrawMode::Layered);
                SDL_RenderPresent(w.sdl);
            }
            GameObject* build = ScriptDriver::ObjectAtPath("Canvas/BottomBar/Build");
            if (!build) return state.SkipWithError("no Build button");
            Vector2 at = ScriptDriver::ScreenCentre(build);
            double slowest = 0;
            for (int frame = 0; frame < 4; ++frame) {
                if (frame < 2) Input::PushPointer(frame == 0 ? PointerEvent::Type::Down : PointerEvent::Type::Up, at);
                auto start = std::chrono::steady_clock::now();
                w.Pump();
                engine.Frame();
                if (drawn) {
                    renderer.Prepare(engine);
                    renderer.Draw(Renderer::DrawMode::Layered);
                    SDL_RenderPresent(w.sdl);
                }
                slowest = std::max(
                    slowest,
                    std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
            }
            (drawn ? drawnMs : workMs).push_back(slowest);
        }
    }
    state.SetLabel(w.driver);
    state.counters["slowest_frame_ms"] = Median(drawnMs);
    state.counters["work_ms"] = Median(workMs);
}

}  // namespace

BENCHMARK(BM_CampGuidedBuildTapWindow)->Iterations(4)->Unit(benchmark::kMillisecond);
// Two seconds of the cascade, repaints of the kept layer included.
BENCHMARK(BM_LevelFrameWindowVersusBare)->Iterations(120)->Unit(benchmark::kMillisecond);

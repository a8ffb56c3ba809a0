// What a frame of a static screen costs the renderer: collecting the draw list (done every frame
// to decide whether anything changed) and drawing it with every texture already cached.
#include <SDL2/SDL.h>
#include <benchmark/benchmark.h>

#include <nlohmann/json.hpp>

#include "SoftwareTarget.h"
#include "platform/Engine.h"
#include "platform/Renderer.h"
#include "platform/SceneLoader.h"

namespace {

using nlohmann::json;
using namespace platform;

constexpr int Rows = 12;  // a storage list screen: a panel, an icon and two labels per row

// Takes no engine, so each benchmark constructs its Engine before calling this.
void BuildListScreen() {
    json rows = json::array();
    for (int i = 0; i < Rows; ++i) {
        // With the pivot at 0, 0 the position is the row's bottom left corner. Rows are 90 high
        // and 100 apart, which leaves a gap of 10: row 0 starts at 40, row 11 at 1140.
        json rect = {{"anchor", "bottomleft"}, {"pivot", {0, 0}}, {"pos", {20, 40 + i * 100}}, {"size", {680, 90}}};
        rows.push_back(
            {{"name", "Row" + std::to_string(i)},
             {"rect", rect},
             {"components", json::array({{{"type", "Image"}, {"sprite", "shape:rounded@20"}, {"color", "#f4ead5"}}})},
             {"children",
              json::array({
                  {{"name", "Icon"},
                   {"rect", {{"anchor", "left"}, {"pos", {50, 0}}, {"size", {70, 70}}}},
                   {"components", json::array({{{"type", "Image"}, {"sprite", "emoji:\xF0\x9F\xAA\xB5"}}})}},
                  {{"name", "Name"},
                   {"rect", {{"anchor", "stretch"}}},
                   {"components", json::array({{{"type", "RichText"},
                                                {"text", "Driftwood x" + std::to_string(i) + " |crystal"},
                                                {"fontSize", 30},
                                                {"color", "#3a2e22"}}})}},
              })}});
    }
    // The rows hang under one root canvas, built with no parent, which stretches over the screen.
    SceneLoader::BuildObject({{"name", "Canvas"},
                              {"rect", {{"anchor", "stretch"}}},
                              {"components", json::array({{{"type", "Canvas"}}})},
                              {"children", rows}},
                             nullptr, "bench");
}

// This benchmark's frames keep an alpha channel.
struct Target : SoftwareTarget {
    Target() : SoftwareTarget(SDL_PIXELFORMAT_ARGB8888) {}
};

void BM_PrepareStaticScreen(benchmark::State& state) {
    Engine engine{EngineOptions{}};
    BuildListScreen();
    Target target;
    {
        // Declared after the target, so it is gone before the target destroys the SDL renderer it
        // was given.
        Renderer renderer(target.sdl);
        // This first pass, outside the timing, pays for collecting the list and making the
        // textures once.
        renderer.Prepare(engine);
        renderer.Draw();
        // No engine frame runs between calls, so the screen stays as it was and only the repeated
        // collecting is timed.
        for (auto _ : state) benchmark::DoNotOptimize(renderer.Prepare(engine));
    }
}
BENCHMARK(BM_PrepareStaticScreen);

void BM_DrawStaticScreenSoftware(benchmark::State& state) {
    Engine engine{EngineOptions{}};
    BuildListScreen();
    Target target;
    {
        Renderer renderer(target.sdl);
        renderer.Prepare(engine);
        renderer.Draw();
        for (auto _ : state) {
            // Part of the timed frame, as in play; the cost of drawing alone is roughly this
            // result less that of BM_PrepareStaticScreen.
            renderer.Prepare(engine);
            renderer.Draw();
            // SDL queues draw commands. The flush carries them out within this pass, since nothing
            // is presented here that would do it; otherwise queued work could fall outside the
            // pass that caused it.
            SDL_RenderFlush(target.sdl);
        }
    }
}
BENCHMARK(BM_DrawStaticScreenSoftware)->Unit(benchmark::kMillisecond);

}  // namespace

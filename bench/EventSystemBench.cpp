// What a tap costs: raycasting a storage-sized screen of graphics (a scroll list of buttons under
// a masked view, a HUD over it) and a match-3 board of world colliders, and one animator step.
#include <benchmark/benchmark.h>

#include <nlohmann/json.hpp>

#include "platform/Engine.h"
#include "platform/SceneLoader.h"
#include "platform/anim/Animator.h"
#include "platform/ui/EventSystem.h"

namespace {

using namespace platform;
using nlohmann::json;

constexpr int ListItems = 200;  // a long storage list
constexpr int BoardSide = 9;    // the match-3 board

// Builds the canvas tree for the raycast. The list's content is anchored to the top of a 900-high
// masked view and holds far more rows than fit, so most buttons lie outside the mask. Labels are
// not raycast targets, which leaves each row's image to take the tap.
json StorageScreen() {
    json items = json::array();
    // Rows are 90 high and placed 100 apart, leaving a gap of 10: row 0 hangs at 0, row 1 at -100
    // and row 199 at -19900, which fills the content's height of 100 * 200 = 20000.
    for (int i = 0; i < ListItems; ++i)
        items.push_back(
            {{"name", "Item" + std::to_string(i)},
             {"rect", {{"anchor", "top"}, {"pivot", {0.5, 1}}, {"pos", {0, -100 * i}}, {"size", {600, 90}}}},
             {"components", {{{"type", "Image"}}, {{"type", "Button"}}}},
             {"children",
              {{{"name", "Label"},
                {"rect", {{"anchor", "stretch"}}},
                {"components", {{{"type", "Text"}, {"raycastTarget", false}}}}}}}});
    return {{"name", "Canvas"},
            {"rect", json::object()},
            {"components", {{{"type", "Canvas"}}, {{"type", "GraphicRaycaster"}}}},
            {"children",
             {{{"name", "View"},
               {"rect", {{"size", {600, 900}}}},
               {"components", {{{"type", "Image"}}, {{"type", "RectMask2D"}}}},
               {"children",
                {{{"name", "Content"},
                  {"rect", {{"anchor", "top"}, {"pivot", {0.5, 1}}, {"size", {600, 100 * ListItems}}}},
                  {"children", items}}}}},
              {{"name", "Hud"},
               {"rect", {{"anchor", "topstretch"}, {"size", {0, 120}}}},
               {"components", {{{"type", "Image"}}}}}}}};
}

void BM_RaycastStorageList(benchmark::State& state) {
    Engine engine{EngineOptions{}};
    SceneLoader::BuildObject(StorageScreen(), nullptr, "bench");
    // One frame runs on the new tree before any raycast is timed.
    engine.Frame();
    // DoNotOptimize keeps the otherwise unused result, so the raycast cannot be dropped from the
    // loop.
    for (auto _ : state) benchmark::DoNotOptimize(EventSystem::TopmostAt({360, 600}));
}
BENCHMARK(BM_RaycastStorageList);

void BM_RaycastBoard(benchmark::State& state) {
    Engine engine{EngineOptions{}};
    // Integer halving centres the board on the origin: 9 / 2 is 4, so both coordinates run from -4
    // to 4, giving 81 colliders one unit apart.
    for (int y = 0; y < BoardSide; ++y)
        for (int x = 0; x < BoardSide; ++x)
            SceneLoader::BuildObject({{"name", "Piece"},
                                      {"pos", {x - BoardSide / 2, y - BoardSide / 2}},
                                      {"components", {{{"type", "BoxCollider2D"}}, {{"type", "SpriteRenderer"}}}}},
                                     nullptr, "bench");
    engine.Frame();
    for (auto _ : state) benchmark::DoNotOptimize(EventSystem::TopmostAt({400, 700}));
}
BENCHMARK(BM_RaycastBoard);

// Steps the animator directly, with no engine frame around it. The clip loops, so the steps never
// run past its end: at 1/60 of a second each, about 60 steps play its length of 1 and it starts
// over, with both the scale and the colour track still to evaluate.
void BM_AnimatorStep(benchmark::State& state) {
    Engine engine{EngineOptions{}};
    GameObject* o = SceneLoader::BuildObject(json::parse(R"({"name": "Bar", "rect": {},
        "components": [{"type": "Image"}, {"type": "Animator", "states": [{"name": "Pulse", "clip": {"length": 1, "loop": true,
          "tracks": [{"property": "scale", "keys": [[0, 1], [0.5, 1.2], [1, 1]]},
                     {"property": "color", "keys": [[0, 1, 1, 1, 1], [1, 1, 0.5, 0.5, 1]]}]}}]}]})"),
                                             nullptr, "bench");
    auto* animator = o->GetComponent<Animator>();
    for (auto _ : state) animator->Step(1.0f / 60);
}
BENCHMARK(BM_AnimatorStep);

}  // namespace

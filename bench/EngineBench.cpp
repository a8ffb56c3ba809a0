// Figures for the engine's hot paths: a headless frame of a 500-object scene, the routine
// scheduler with 1,000 loops, and a save-store write on the frame thread.
#include <benchmark/benchmark.h>

#include "platform/Engine.h"
#include "platform/PlayerPrefs.h"
#include "platform/Routine.h"
#include "platform/Time.h"

using namespace platform;

namespace {

// Gives every object a real per-frame cost: an Update call and a changed local rotation, so no
// object stands still.
class Spinner : public Component {
public:
    float angle = 0;
    void Update() override {
        angle += 90.0f * Time::DeltaTime();
        gameObject().transform.localRotationZ = angle;
    }
};

class Looper : public Component {
public:
    int ticks = 0;
    Routine Loop() {
        // Never finishes, so every tick has this routine to resume; one that returned would leave
        // the scheduler with less to do.
        for (;;) {
            co_await NextFrame();
            ++ticks;
        }
    }
};

void BM_HeadlessFrame500Objects(benchmark::State& state) {
    Engine engine{EngineOptions{}};
    // Fifty parents with nine children each: 50 + 50 * 9 = 500 objects, all of them turning.
    for (int i = 0; i < 50; ++i) {
        GameObject* parent = engine.CreateObject("Group" + std::to_string(i));
        parent->AddComponent<Spinner>();
        for (int j = 0; j < 9; ++j) engine.CreateObject("Item", parent)->AddComponent<Spinner>();
    }
    // Run before timing, so that work done only on the first frame after creation stays out of the
    // figure.
    engine.Frame();
    for (auto _ : state) engine.Frame();
}
BENCHMARK(BM_HeadlessFrame500Objects)->Unit(benchmark::kMicrosecond);

void BM_Resume1000Routines(benchmark::State& state) {
    Engine engine{EngineOptions{}};
    for (int i = 0; i < 1000; ++i) {
        auto* l = engine.CreateObject("L")->AddComponent<Looper>();
        l->StartCoroutine(l->Loop());
    }
    engine.Frame();
    // Ticks the scheduler alone, without the rest of a frame, so the frame count has to be
    // advanced by hand after each tick.
    for (auto _ : state) engine.Routines().Tick(), ++engine.frameCount;
}
BENCHMARK(BM_Resume1000Routines)->Unit(benchmark::kMicrosecond);

void BM_StoreWriteOnFrameThread(benchmark::State& state) {
    Engine engine{EngineOptions{}};
    int i = 0;
    // The value grows with each write, so no write repeats the one stored before it.
    for (auto _ : state) PlayerPrefs::SetInt("energy", ++i);
}
BENCHMARK(BM_StoreWriteOnFrameThread)->Unit(benchmark::kNanosecond);

}  // namespace

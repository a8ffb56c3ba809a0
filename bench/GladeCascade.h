// The busiest level mid-cascade, shared by the benchmarks that time a level frame: Glade opened
// from a fresh process state on a fixed seed (the same board every run; a random one once ended
// the level in its warm-up, and a "cascade" measured still frames), its bottom rows cleared
// whenever the board rests, so every frame has pieces falling, entering and landing.
#pragma once
#include <cstdint>

#include "BenchSupport.h"
#include "app/GameRegistry.h"
#include "level/GameSystem.h"
#include "platform/Engine.h"
#include "platform/PlayerPrefs.h"
#include "platform/ProcessState.h"

class GladeCascade {
public:
    static constexpr uint64_t Seed = 17;
    static constexpr int WarmUpFrames = 600;

    GladeCascade() : engine_(Options()) {
        FreshGameState();
        engine_.LoadSceneNow("Glade");
        for (int i = 0; i < WarmUpFrames; ++i) engine_.Frame();
        sys_ = GameSystem::instance.get();
    }

    // Null when the level did not open.
    GameSystem* System() const { return sys_; }
    platform::Engine& Engine() { return engine_; }
    bool Resting() const { return !sys_->isBlocksMoveToAnim(); }
    void ClearBottomRows() {
        for (int y = sys_->maxY() - 3; y < sys_->maxY(); ++y)
            for (int x = 0; x < sys_->maxX(); ++x) sys_->DestroyBlock(x, y);
    }

private:
    static platform::EngineOptions Options() {
        platform::EngineOptions options;
        options.seed = Seed;
        options.hasSeed = true;
        return options;
    }

    platform::Engine engine_;
    GameSystem* sys_ = nullptr;
};

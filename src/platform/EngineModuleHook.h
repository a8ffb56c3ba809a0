// EngineModuleHook: a frame hook that an engine module (pointer events, animators, particles)
// installs on the running engine the first time one of its components wakes up, together with
// the module's per-engine state. The state lives exactly as long as that engine's hook list, so a
// test's next engine starts clean; the hook never outlives its engine and never runs on another.
#pragma once
#include <functional>
#include <memory>

#include "platform/Engine.h"

namespace platform {

template <class State>
class EngineModuleHook {
public:
    using Step = std::function<void(State&)>;

    EngineModuleHook(Engine::HookPhase phase, Step step) : phase_(phase), step_(std::move(step)) {}

    // The state of the running engine's module, installing the hook first when this engine has
    // none yet; nullptr when no engine runs.
    State* Ensure() {
        if (auto live = state_.lock()) return live.get();
        Engine* engine = Engine::TryGet();
        if (!engine) return nullptr;
        auto state = std::make_shared<State>();
        state_ = state;
        Step step = step_;
        // The hook owns the state: when the engine drops its hooks the state goes with them.
        engine->AddHook(phase_, [state, step] { step(*state); });
        return state.get();
    }
    // The state when the running engine already has the module, else nullptr (never installs).
    State* Current() const {
        auto live = state_.lock();
        return live.get();
    }

private:
    Engine::HookPhase phase_;
    Step step_;
    std::weak_ptr<State> state_;
};

}  // namespace platform

#include "platform/anim/AnimationDriver.h"

#include <algorithm>
#include <vector>

#include "platform/EngineModuleHook.h"
#include "platform/Time.h"
#include "platform/anim/Animator.h"
#include "platform/anim/ParticleSystem.h"

namespace platform {
namespace {
struct Driven {
    std::vector<Ref<Animator>> animators;
    std::vector<Ref<ParticleSystem>> systems;
};

template <class T>
void Add(std::vector<Ref<T>>& list, T* item) {
    for (auto& r : list)
        if (r.get() == item) return;
    list.emplace_back(item);
}

void StepAll(Driven& d) {
    std::erase_if(d.animators, [](const Ref<Animator>& r) { return !r; });
    std::erase_if(d.systems, [](const Ref<ParticleSystem>& r) { return !r; });
    // Steps may enable more animators; those wait for the next frame.
    auto animators = d.animators;
    for (auto& r : animators)
        if (Animator* a = r.get(); a && a->isActiveAndEnabled())
            a->Step(a->updateMode == Animator::UpdateMode::UnscaledTime ? Time::UnscaledDeltaTime() : Time::DeltaTime());
    auto systems = d.systems;
    for (auto& r : systems)
        if (ParticleSystem* p = r.get(); p && p->isActiveAndEnabled())
            p->Step(p->useUnscaledTime ? Time::UnscaledDeltaTime() : Time::DeltaTime());
}

EngineModuleHook<Driven>& Module() {
    static EngineModuleHook<Driven> hook(Engine::HookPhase::AfterLateUpdate, StepAll);
    return hook;
}
}  // namespace

void AnimationDriver::Register(Animator* animator) {
    if (Driven* d = Module().Ensure()) Add(d->animators, animator);
}

void AnimationDriver::Register(ParticleSystem* system) {
    if (Driven* d = Module().Ensure()) Add(d->systems, system);
}

}  // namespace platform

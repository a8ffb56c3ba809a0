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
    // Steps may register more (the lists only grow until the next sweep above); those wait for
    // the next frame. Indexes stay valid where a reference into a growing list would not.
    for (size_t i = 0, n = d.animators.size(); i < n; ++i)
        if (Animator* a = d.animators[i].get(); a && a->isActiveAndEnabled())
            a->Step(a->updateMode == Animator::UpdateMode::UnscaledTime ? Time::UnscaledDeltaTime()
                                                                        : Time::DeltaTime());
    for (size_t i = 0, n = d.systems.size(); i < n; ++i)
        if (ParticleSystem* p = d.systems[i].get(); p && p->isActiveAndEnabled())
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

/*
 * Checks its own particle system every frame, and both ways of removal end in the same Destroy
 * call.
 */
#include "shell/DestroySelf.h"

#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/anim/ParticleSystem.h"

DestroySelf::DestroySelf() { Expose("destroySelf", &DestroySelf::destroySelf); }

void DestroySelf::destroySelf() { platform::Destroy(&gameObject()); }

void DestroySelf::Update() {
    auto* particles = GetComponent<platform::ParticleSystem>();
    // Without a particle system the object stays until destroySelf is called.
    if (particles && !particles->IsAlive()) platform::Destroy(&gameObject());
}

// AnimationDriver: the engine module that steps every enabled animator and particle system once
// per frame, after LateUpdate, each on the clock it asks for. Components register themselves when
// enabled; the driver keeps only handles, so a destroyed one simply drops out. It never draws.
#pragma once

namespace platform {

class Animator;
class ParticleSystem;

class AnimationDriver {
public:
    static void Register(Animator* animator);
    static void Register(ParticleSystem* system);
};

}  // namespace platform

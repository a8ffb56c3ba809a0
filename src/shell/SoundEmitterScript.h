// SoundEmitterScript: a one-shot sound object: it plays its audio source once, honouring the
// effects switch, and removes itself when the sound has ended (a looping one stays).
#pragma once
#include "platform/Component.h"

class SoundEmitterScript : public platform::Component {
public:
    static constexpr float Volume = 0.15f;
    void Start() override;
    void Update() override;
};

// SoundScriptForCredits: the credits' own music. It silences the music controller while the
// credits run (the episode end switches the controller back on) and follows the music switch.
#pragma once
#include "platform/Component.h"

class SoundScriptForCredits : public platform::Component {
public:
    static constexpr float Volume = 0.15f;
    void Start() override;
};

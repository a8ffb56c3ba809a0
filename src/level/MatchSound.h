// MatchSound: a self-removing sound object. At most one plays at a time: a second one removes
// itself at creation, and the live one removes itself once its source falls silent.
#pragma once
#include "platform/Component.h"

namespace platform {
class AudioSource;
}

class MatchSound : public platform::Component {
public:
    static platform::Ref<MatchSound> instance;
    platform::Ref<platform::AudioSource> aud;

    void Deserialize(const platform::Fields& f) override;
    void Awake() override;
    void Update() override;
    static void Reset() { instance = nullptr; }
};

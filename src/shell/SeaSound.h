// SeaSound: the surf at the beach, heard only while the beach's chests are ready and the effects
// switch is on.
#pragma once
#include "platform/Component.h"
#include "platform/Object.h"

namespace platform {
class AudioSource;
}

class SeaSound : public platform::Component {
public:
    platform::Ref<platform::GameObject> aud;  // the object whose audio source plays the sea

    void Deserialize(const platform::Fields& f) override;
    void Start() override;
};

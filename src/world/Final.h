// Final: ends the credits: the music controller the credits silenced plays again, and the
// credits go.
#pragma once
#include "platform/Component.h"
#include "platform/Object.h"

class Final : public platform::Component {
public:
    static constexpr const char* MusicObjectName = "Music Object";

    platform::Ref<platform::GameObject> Credits;

    Final();
    void Deserialize(const platform::Fields& f) override;
    void StartscreenTransition();
};

// LevelEffect: a short-lived board effect (a removal pop, a line sweep, a bomb flash). Over its
// lifetime of game time it grows and fades its sprites, then removes its own object. It touches
// nothing but its own object.
#pragma once
#include <vector>

#include "platform/Component.h"
#include "platform/Vector.h"

class LevelEffect : public platform::Component {
public:
    float lifetime = 0.4f;  // seconds of game time
    float growTo = 1.0f;    // scale factor reached at the end of the lifetime
    bool fade = true;

    void Deserialize(const platform::Fields& f) override;
    void Awake() override;
    void Update() override;

private:
    float age_ = 0;
    platform::Vector3 baseScale_{1, 1, 1};
    std::vector<float> baseAlpha_;
};

// starsLevel: a row of up to three stars for the stored camp level. Nothing in the game writes
// that level yet, so the row stays empty; the appear flags keep a row from being laid out again
// every frame.
#pragma once
#include "platform/Component.h"
#include "platform/Object.h"

class starsLevel : public platform::Component {
public:
    static constexpr const char* CampLevelKey = "campLevel";

    platform::Ref<platform::GameObject> star1, star2, star3;
    bool appear1 = false, appear2 = false, appear3 = false;

    void Deserialize(const platform::Fields& f) override;
    void Update() override;
};

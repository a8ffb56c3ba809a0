// ComaSpeedUpDisabler: keeps the coma's speed-up offer from being bought twice: its button is
// interactable exactly while no speed-up runs.
#pragma once
#include "platform/Component.h"
#include "platform/Object.h"

namespace platform {
class Button;
}

class ComaSpeedUpDisabler : public platform::Component {
public:
    platform::Ref<platform::Button> BtnComa;

    void Deserialize(const platform::Fields& fields) override;
    void Update() override;
};

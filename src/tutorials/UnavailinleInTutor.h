// UnavailinleInTutor: holds a beach button back until the beach tutorial has
// passed its extras.
#pragma once
#include "platform/Component.h"
#include "platform/Object.h"

namespace platform {
class Button;
}

class UnavailinleInTutor : public platform::Component {
public:
    platform::Ref<platform::Button> btn;

    void Deserialize(const platform::Fields& fields) override;
    void Update() override;
};

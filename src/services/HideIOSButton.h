// HideIOSButton: hides its own object whenever it becomes active unless the scene says to keep it,
// for buttons that have no meaning on some builds. It touches nothing but its own object.
#pragma once
#include "platform/Component.h"

class HideIOSButton : public platform::Component {
public:
    bool Hide = true;  // true keeps the object shown
    void Deserialize(const platform::Fields& f) override;
    void OnEnable() override;
};

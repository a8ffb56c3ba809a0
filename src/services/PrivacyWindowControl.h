// PrivacyWindowControl: opens the consent window of its scene when it is created; the window itself
// decides whether it stays.
#pragma once
#include "platform/Component.h"
#include "platform/Object.h"

class PrivacyWindowControl : public platform::Component {
public:
    platform::Ref<platform::GameObject> PrivacyWindow;

    void Deserialize(const platform::Fields& f) override;
    void Start() override;
};

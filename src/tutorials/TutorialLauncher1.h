// TutorialLauncher1: switches the basics tutorial on when the camp is built,
// while its mission is current.
#pragma once
#include "platform/Component.h"
#include "platform/Object.h"

class TutorialLauncher1 : public platform::Component {
public:
    platform::Ref<platform::GameObject> TutorialBasics;

    void Deserialize(const platform::Fields& fields) override;
    void Awake() override;
};

// TutorialNewLocations: the one-time hint that new locations are found through
// the bush, shown on the survival mission until the player closes it.
#pragma once
#include "platform/Component.h"

class TutorialNewLocations : public platform::Component {
public:
    static constexpr const char* ClosedKey = "Tutorial.Airplane.NewLocations";
    static constexpr const char* MissionKey = "Tasks.Name.4";

    TutorialNewLocations();
    void Apppear();
    void Ok();
};

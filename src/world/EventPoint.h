// EventPoint: the beach marker on the map, showing whether chests are waiting. Its picture is
// chosen once, when the map opens.
#pragma once
#include <string>
#include <vector>

#include "platform/Component.h"
#include "platform/Object.h"

class EventPoint : public platform::Component {
public:
    enum class States { Active = 0, NotActive = 1 };
    static States State;

    std::vector<std::string> EventSprites;  // ready, waiting
    platform::Ref<platform::GameObject> EventPointPicture;

    void Deserialize(const platform::Fields& f) override;
    void Start() override;
    void GetStateFromSheduler();
    void VerifyPicture();
};

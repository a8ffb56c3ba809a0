// EnterPanelActivator: opens the entry panel when the map starts with a location left pending by
// the task window, then forgets it. A stored name that is no scene of the game opens nothing.
#pragma once
#include "platform/Component.h"
#include "platform/Object.h"

class EnterPanelActivator : public platform::Component {
public:
    static constexpr const char* PendingKey = "EnterPanelActivator";

    platform::Ref<platform::GameObject> EnterPanel;

    void Deserialize(const platform::Fields& f) override;
    void Start() override;
};

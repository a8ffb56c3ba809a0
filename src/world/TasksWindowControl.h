// TasksWindowControl: opens the task window once when the current mission
// becomes complete, and again each time a scene holding it opens while the
// mission waits for its reward.
#pragma once
#include "platform/Component.h"
#include "platform/Object.h"

class TasksWindowControl : public platform::Component {
public:
    static bool Appear;  // the window was opened by this component for the current
                         // completion
    static void Reset() { Appear = false; }

    platform::Ref<platform::GameObject> WindowTask;

    void Deserialize(const platform::Fields& f) override;
    void Update() override;
    void OnDestroy() override { Appear = false; }
};

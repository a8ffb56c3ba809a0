// TutorialTrigger: completes one tutorial step when something happens in the scene that no button
// reports: the scene has been built (no `When`), or the object at `When` is shown (a window that
// opens by itself, such as the end of a level), never while the window at `UnlessShown` is up.
// It fires once per visit and only for the step it names, so no other step is ever moved.
#pragma once
#include "platform/Component.h"
#include "platform/Object.h"

class TutorialTrigger : public platform::Component {
public:
    platform::Ref<platform::GameObject> Tutorial;     // the object carrying the tutorial
    platform::Ref<platform::GameObject> When;         // empty: as soon as the scene runs
    platform::Ref<platform::GameObject> UnlessShown;  // held back while this window is up
    int Step = 0;

    void Deserialize(const platform::Fields& fields) override;
    void Update() override;

private:
    bool fired_ = false;
};

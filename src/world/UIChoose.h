// UIChoose: the one-time fork of the first episode: the player picks which of the two ways to
// the mountain becomes the current mission. Once applied it never shows again.
#pragma once
#include "platform/Component.h"
#include "platform/Object.h"
#include "platform/Routine.h"

class UIChoose : public platform::Component {
public:
    static constexpr const char* AppliedKey = "UIChoose.Appear.Episode1";
    static constexpr float CheckSeconds = 0.2f;

    platform::Ref<platform::GameObject> UITasks, ApplyBtn, Task16_1Background, Task16_2Background;
    int index = -1;  // no option chosen

    UIChoose();
    void Deserialize(const platform::Fields& f) override;
    void Start() override;
    // Shows the window unless a branch was applied before; true when it showed.
    bool Appear();
    void SetIndex(int value);
    void Apply();

private:
    platform::Routine EnableApply();
};

// CommitPanel: the rating prompt's comment panel. The typed comment stays on the device.
#pragma once
#include "platform/Component.h"
#include "platform/Object.h"

class CommitPanel : public platform::Component {
public:
    static constexpr const char* CommentKey = "rate";

    platform::Ref<platform::GameObject> inputField;

    void Appear();
    void Disappear();
    void Commit();

    void Deserialize(const platform::Fields& f) override;
    CommitPanel();
};

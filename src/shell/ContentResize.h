// ContentResize: sizes a window's content to the rectangle it measures, with an optional lower
// panel added below. It grows the content once: opening the window again does not make it taller.
#pragma once
#include "platform/Component.h"
#include "platform/Object.h"

class ContentResize : public platform::Component {
public:
    static constexpr float Delay = 0.2f;  // game seconds, so the measured layout has settled

    platform::Ref<platform::GameObject> Transform;
    platform::Ref<platform::GameObject> DownPanel;

    void Set();

    void Deserialize(const platform::Fields& f) override;
    ContentResize();
    void OnEnable() override;

private:
    bool done_ = false;
};

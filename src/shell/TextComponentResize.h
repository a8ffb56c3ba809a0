// TextComponentResize: fits a scroll content to its text and the panel below it, each time it is
// enabled, so a long text in any language scrolls in full.
#pragma once
#include "platform/Component.h"
#include "platform/Object.h"

class TextComponentResize : public platform::Component {
public:
    platform::Ref<platform::GameObject> ChecksPanel;
    platform::Ref<platform::GameObject> TextComponent;
    platform::Ref<platform::GameObject> Content;
    float coeff = 1;

    TextComponentResize();
    void CallResize();

    void Deserialize(const platform::Fields& f) override;
    void OnEnable() override { CallResize(); }
};

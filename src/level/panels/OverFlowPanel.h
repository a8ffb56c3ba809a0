// OverFlowPanel: a panel that animation events show and hide.
#pragma once
#include "platform/Component.h"

class OverFlowPanel : public platform::Component {
public:
    OverFlowPanel();
    void windowAppear() { gameObject().SetActive(true); }
    void windowClose() { gameObject().SetActive(false); }
};

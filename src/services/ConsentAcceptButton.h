// ConsentAcceptButton: sits on the consent window's Accept. Accept stays greyed until the
// acceptance box is ticked; a tap on it then is not lost but shows the window's hint to tick the
// box first. It never accepts anything itself.
#pragma once
#include "platform/Component.h"
#include "platform/ui/PointerHandlers.h"

class ConsentAcceptButton : public platform::Component, public platform::IPointerClickHandler {
public:
    void OnPointerClick(const platform::PointerEventData& data) override;
};

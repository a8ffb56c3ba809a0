// Mask: like RectMask2D, clips its object's descendants to its object's rect; the mask's own
// graphic is drawn only when showMaskGraphic is on. Data only, like RectMask2D: the renderer does
// the clipping and the event system the touch test.
#pragma once
#include "platform/Component.h"

namespace platform {

class Mask : public Component {
public:
    bool showMaskGraphic = true;
    void Deserialize(const Fields& f) override;
};

}  // namespace platform

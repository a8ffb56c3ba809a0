// Graphic: the base of everything a canvas draws (images, texts). It carries a colour and
// whether it is a raycast target (takes touches). Drawing is the renderer's business; a graphic
// only describes what to draw.
#pragma once
#include "platform/Component.h"
#include "platform/Vector.h"

namespace platform {

class Graphic : public Component {
public:
    Color color = Color::White();
    bool raycastTarget = true;
    void Deserialize(const Fields& f) override;
    // Screen-space (canvas) rectangle this graphic covers, y up.
    Rect ScreenRect() const { return gameObject().WorldRect(); }
    // Visible: enabled, active in the hierarchy, and not fully transparent.
    bool Visible() const;
};

}  // namespace platform

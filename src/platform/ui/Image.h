// Image: a sprite (or a plain colour) filling its rect, optionally cut by a fill amount the way
// bars and radial timers are drawn.
#pragma once
#include "platform/ui/Graphic.h"
#include "platform/ui/Sprite.h"

namespace platform {

class Image : public Graphic {
public:
    enum class FillMethod { Horizontal, Vertical, Radial360 };
    SpriteRef sprite;  // nullptr draws a plain rectangle of the colour
    bool filled = false;
    FillMethod fillMethod = FillMethod::Horizontal;
    bool preserveAspect = false;
    // Where the fill starts. Horizontal: 0 left, 1 right. Vertical: 0 bottom, 1 top. Radial360:
    // 0 bottom, 1 right, 2 top, 3 left, running clockwise unless fillClockwise is false.
    int fillOrigin = 0;
    bool fillClockwise = true;

    float fillAmount() const { return fillAmount_; }
    void SetFillAmount(float v);  // clamped to 0..1
    void SetSprite(std::string_view id) { sprite = Sprite::Get(id); }
    void Deserialize(const Fields& f) override;

private:
    float fillAmount_ = 1.0f;
};

}  // namespace platform

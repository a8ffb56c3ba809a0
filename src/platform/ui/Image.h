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

    float fillAmount() const { return fillAmount_; }
    void SetFillAmount(float v);  // clamped to 0..1
    void SetSprite(std::string_view id) { sprite = Sprite::Get(id); }
    void Deserialize(const Fields& f) override;

private:
    float fillAmount_ = 1.0f;
};

}  // namespace platform

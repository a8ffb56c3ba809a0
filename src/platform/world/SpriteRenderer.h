// SpriteRenderer: draws a sprite in the world at its object's position, rotation and scale, at
// 100 pixels per unit of the sprite's size, tinted by colour. Renderers draw in sortingOrder, then
// hierarchy order, under every overlay canvas. It only describes what to draw.
#pragma once
#include "platform/Component.h"
#include "platform/Vector.h"
#include "platform/ui/Sprite.h"

namespace platform {

class SpriteRenderer : public Component {
public:
    SpriteRef sprite;
    Color color = Color::White();
    int sortingOrder = 0;
    bool flipX = false;
    bool flipY = false;
    // World size to draw at instead of the sprite's own (0, 0 = the sprite's size); a sliced
    // panel keeps its corners at any size.
    Vector2 size;

    void SetSprite(std::string_view id) { sprite = Sprite::Get(id); }
    void Deserialize(const Fields& f) override;
    // Unscaled world size: `size` when set, else the sprite's.
    Vector2 DrawSize() const;
    // World-space axis-aligned box the sprite covers (rotation included), centre at the object.
    Rect Bounds() const;
    bool Visible() const;
};

}  // namespace platform

/*
 * Loads how a sprite is drawn in the world and derives its size, its bounding box and whether it
 * shows, with Bounds building on DrawSize.
 */
#include "platform/world/SpriteRenderer.h"

#include <cmath>

#include "platform/Fields.h"
#include "platform/GameObject.h"

namespace platform {

void SpriteRenderer::Deserialize(const Fields& f) {
    std::string id;
    f.Get("sprite", id);
    if (!id.empty()) sprite = Sprite::Get(id);
    f.Get("color", color);
    f.Get("sortingOrder", sortingOrder);
    f.Get("flipX", flipX);
    f.Get("flipY", flipY);
    f.Get("size", size);
}

Vector2 SpriteRenderer::DrawSize() const {
    // Both sides must be positive: a size of (2, 0) falls back to the sprite's own.
    if (size.x > 0 && size.y > 0) return size;
    return sprite ? sprite->WorldSize() : Vector2{};
}

Rect SpriteRenderer::Bounds() const {
    const GameObject& o = gameObject();
    Vector3 scale = o.LossyScale();
    Vector2 s = DrawSize();
    // A negative scale would give negative sides, so the sign is dropped.
    float w = std::abs(s.x * scale.x), h = std::abs(s.y * scale.y);
    float rad = o.WorldRotationZ() * 3.14159265f / 180.0f;
    float c = std::abs(std::cos(rad)), sn = std::abs(std::sin(rad));
    // A 2 by 1 sprite turned 90 degrees has c = 0 and sn = 1, which gives a box 1 wide and 2 high.
    float bw = w * c + h * sn, bh = w * sn + h * c;
    Vector3 p = o.Position();
    return {p.x - bw / 2, p.y - bh / 2, bw, bh};
}

bool SpriteRenderer::Visible() const { return sprite && isActiveAndEnabled() && color.a > 0.0f; }

}  // namespace platform

#include "platform/ui/BoxCollider2D.h"

#include <cmath>

#include "platform/Fields.h"
#include "platform/ui/EventSystem.h"

namespace platform {

void BoxCollider2D::Deserialize(const Fields& f) {
    f.Get("size", size);
    f.Get("offset", offset);
    if (size.x < 0 || size.y < 0) {
        f.Error("size", "a box cannot have a negative size; taken as its absolute value");
        size = {std::fabs(size.x), std::fabs(size.y)};
    }
}

void BoxCollider2D::Awake() { EventSystem::Install(); }

bool BoxCollider2D::OverlapPoint(Vector2 world) const {
    if (!isActiveAndEnabled()) return false;
    Vector3 scale = gameObject().LossyScale();
    if (scale.x == 0 || scale.y == 0) return false;  // a collapsed box covers no point
    // The object's matrix carries rotation and scale, so the test stays an axis-aligned one.
    Vector2 local = gameObject().InverseTransformPoint(world);
    return std::fabs(local.x - offset.x) <= size.x * 0.5f && std::fabs(local.y - offset.y) <= size.y * 0.5f;
}

Vector2 BoxCollider2D::WorldCenter() const { return gameObject().TransformPoint(offset); }

}  // namespace platform

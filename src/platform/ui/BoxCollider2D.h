// BoxCollider2D: a world-space rectangle that takes pointer events for its object (a board piece,
// a camp building). It turns with its object's rotation and scale. It has no physics: it never
// moves anything and never collides with other colliders.
#pragma once
#include "platform/Component.h"
#include "platform/Vector.h"

namespace platform {

class BoxCollider2D : public Component {
public:
    Vector2 size{1, 1};  // world units, before the object's scale
    Vector2 offset;      // centre relative to the object's position, in its local space

    void Deserialize(const Fields& f) override;
    void Awake() override;
    // Whether a world point lies inside the box; false while the collider is disabled or inactive.
    bool OverlapPoint(Vector2 world) const;
    Vector2 WorldCenter() const;
};

}  // namespace platform

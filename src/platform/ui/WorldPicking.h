// WorldPicking: what the event system needs to know of the world to pick a collider under a
// screen point: the main camera's screen-to-world mapping and the draw order of an object's
// sprite. It never moves the camera and never changes what it reads.
#pragma once
#include "platform/Vector.h"

namespace platform {

class GameObject;

class WorldPicking {
public:
    // The world point under a screen point (design px, y up); false when nothing shows the world.
    static bool ScreenToWorld(Vector2 screen, Vector2& world);
    // The sorting order of the object's sprite renderer, 0 without one.
    static int SortingOrderOf(const GameObject* object);
};

}  // namespace platform

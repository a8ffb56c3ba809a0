#include "platform/ui/WorldPicking.h"

#include "platform/GameObject.h"
#include "platform/world/Camera.h"
#include "platform/world/SpriteRenderer.h"

namespace platform {

bool WorldPicking::ScreenToWorld(Vector2 screen, Vector2& world) {
    // Without a camera in the scene the world is seen through the default one, as it is drawn.
    world = Camera::ScreenToWorld(screen).xy();
    return true;
}

int WorldPicking::SortingOrderOf(const GameObject* object) {
    auto* r = object ? object->GetComponent<SpriteRenderer>() : nullptr;
    return r ? r->sortingOrder : 0;
}

}  // namespace platform

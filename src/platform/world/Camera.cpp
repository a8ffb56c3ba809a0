/*
 * Converts between world units and the 720 by 1280 design screen, and picks the camera that sets
 * the mapping. The static conversions look up Main on each call and hand over to that camera's own
 * methods, or fall back to the origin and the default size. Points on both routes end in ToScreen
 * or ToWorld, which undo each other in x and y.
 */
#include "platform/world/Camera.h"

#include "platform/Engine.h"
#include "platform/Fields.h"

namespace platform {
namespace {
// A zero or negative size would divide by zero in every conversion.
constexpr float MinOrthographicSize = 0.01f;
}  // namespace

void Camera::Deserialize(const Fields& f) {
    f.Get("orthographicSize", orthographicSize);
    // Catches tiny positive sizes too: 0.005 is reported and becomes 6.4.
    if (orthographicSize < MinOrthographicSize) {
        f.Error("orthographicSize", "must be above 0; 6.4 is used");
        orthographicSize = DefaultOrthographicSize;
    }
    f.Get("backgroundColor", backgroundColor);
}

Camera* Camera::Main() {
    Engine* e = Engine::TryGet();
    if (!e) return nullptr;
    // Asked for every sprite drawn and every point picked: the finder's kept answer, no walk.
    Camera* first = nullptr;
    for (Camera* c : e->FindObjectsOfType<Camera>()) {
        if (!c->enabled()) continue;
        if (c->gameObject().CompareTag("MainCamera")) return c;
        // Kept only as a fallback; the loop goes on because a tagged camera may come later.
        if (!first) first = c;
    }
    return first;
}

Vector2 Camera::ToScreen(Vector2 centre, float orthoSize, Vector3 world) {
    // Pixels per world unit: 640 / 6.4 = 100, so with the centre at the origin world (1, 2) lands
    // on screen (460, 840).
    float ppu = ScreenHeight / 2 / orthoSize;
    return {ScreenWidth / 2 + (world.x - centre.x) * ppu, ScreenHeight / 2 + (world.y - centre.y) * ppu};
}

Vector3 Camera::ToWorld(Vector2 centre, float orthoSize, Vector2 screen) {
    float ppu = ScreenHeight / 2 / orthoSize;
    // A screen point carries no depth, so z is 0.
    return {centre.x + (screen.x - ScreenWidth / 2) / ppu, centre.y + (screen.y - ScreenHeight / 2) / ppu, 0};
}

Vector2 Camera::WorldToScreenPoint(Vector3 world) const {
    // orthographicSize is a public field that code can set after loading, so the minimum is
    // applied again here to keep the division valid.
    return ToScreen(gameObject().Position().xy(), std::max(orthographicSize, MinOrthographicSize), world);
}

Vector3 Camera::ScreenToWorldPoint(Vector2 screen) const {
    return ToWorld(gameObject().Position().xy(), std::max(orthographicSize, MinOrthographicSize), screen);
}

float Camera::PixelsPerUnit() const { return ScreenHeight / 2 / std::max(orthographicSize, MinOrthographicSize); }

Vector2 Camera::WorldToScreen(Vector3 world) {
    if (Camera* c = Main()) return c->WorldToScreenPoint(world);
    return ToScreen({0, 0}, DefaultOrthographicSize, world);
}

Vector3 Camera::ScreenToWorld(Vector2 screen) {
    if (Camera* c = Main()) return c->ScreenToWorldPoint(screen);
    return ToWorld({0, 0}, DefaultOrthographicSize, screen);
}

float Camera::MainPixelsPerUnit() {
    if (Camera* c = Main()) return c->PixelsPerUnit();
    return ScreenHeight / 2 / DefaultOrthographicSize;
}

}  // namespace platform

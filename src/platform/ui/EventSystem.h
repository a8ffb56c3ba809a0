// EventSystem: turns the frame's pointer events into press, release, click and drag calls on the
// objects under the pointer: the topmost raycast-target graphic of a canvas that has a
// GraphicRaycaster, else the topmost world BoxCollider2D. It is an engine module, not a
// component: installed once per engine by the first GraphicRaycaster or BoxCollider2D that wakes
// up, it runs in the engine's input phase. It never draws and never reads the device directly.
#pragma once
#include <vector>

#include "platform/GameObject.h"
#include "platform/Vector.h"
#include "platform/ui/PointerHandlers.h"

namespace platform {

struct RaycastResult {
    GameObject* gameObject = nullptr;
    bool world = false;    // a world collider rather than a graphic
    int sortingOrder = 0;  // of the canvas (graphics) or the sprite renderer (colliders)
};

class EventSystem {
public:
    // Past this distance from the press (design px) the pointer drags instead of clicking.
    static constexpr float DragThreshold = 10.0f;

    // Installs the module on the running engine unless it already has it.
    static void Install();
    static bool Installed();

    // Everything under a screen point, topmost first: graphics in reverse draw order (canvas
    // sorting order, then hierarchy order), then world colliders (sprite sorting order, then
    // nearest z). Pure queries: they dispatch nothing and work without Install().
    static std::vector<RaycastResult> RaycastAll(Vector2 screen);
    static GameObject* TopmostAt(Vector2 screen);
    // True when a graphic that takes touches is under the point (game code ignores world taps then).
    static bool IsPointerOverUI(Vector2 screen);
    static bool IsPointerOverUI();  // at the pointer's last position

    // Off while a loading overlay or a scripted moment must not let taps through: the frame's
    // pointer events are dropped and a press in progress ends without a click. On for each new engine.
    static void SetInputEnabled(bool on);
    static bool InputEnabled();

    // The object that took the last press (input fields keep focus while they are selected).
    static GameObject* SelectedGameObject();
    static void SetSelectedGameObject(GameObject* object);

    // The nearest object from `object` up through its ancestors with an active, enabled component
    // implementing H, or nullptr.
    template <class H>
    static GameObject* GetEventHandler(GameObject* object);
};

template <class H>
GameObject* EventSystem::GetEventHandler(GameObject* object) {
    for (GameObject* o = object; o; o = o->parent())
        for (auto& c : o->Components())
            if (c->IsAlive() && c->isActiveAndEnabled() && dynamic_cast<H*>(c.get())) return o;
    return nullptr;
}

}  // namespace platform

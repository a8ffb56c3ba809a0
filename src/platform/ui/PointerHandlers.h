// PointerHandlers: what the event system tells a component about one pointer (press, release,
// click, drag) and the interfaces a component implements to hear it. A component must never keep
// the event's object pointers past the call: they are only valid while it runs.
#pragma once
#include "platform/Vector.h"

namespace platform {

class GameObject;

struct PointerEventData {
    Vector2 position;       // design pixels, y up
    Vector2 pressPosition;  // where the pointer went down
    Vector2 delta;          // movement since the previous event of this pointer
    GameObject* pointerPress = nullptr;           // the object that took the press
    GameObject* pointerDrag = nullptr;            // the object that takes the drag
    GameObject* pointerCurrentRaycast = nullptr;  // the topmost object under the pointer now
    bool dragging = false;
    bool overWorld = false;  // the current raycast hit a world collider, not a graphic
};

class IPointerDownHandler {
public:
    virtual ~IPointerDownHandler() = default;
    virtual void OnPointerDown(const PointerEventData& data) = 0;
};

class IPointerUpHandler {
public:
    virtual ~IPointerUpHandler() = default;
    virtual void OnPointerUp(const PointerEventData& data) = 0;
};

// Down and up on the same object without a drag in between.
class IPointerClickHandler {
public:
    virtual ~IPointerClickHandler() = default;
    virtual void OnPointerClick(const PointerEventData& data) = 0;
};

class IBeginDragHandler {
public:
    virtual ~IBeginDragHandler() = default;
    virtual void OnBeginDrag(const PointerEventData& data) = 0;
};

class IDragHandler {
public:
    virtual ~IDragHandler() = default;
    virtual void OnDrag(const PointerEventData& data) = 0;
};

class IEndDragHandler {
public:
    virtual ~IEndDragHandler() = default;
    virtual void OnEndDrag(const PointerEventData& data) = 0;
};

}  // namespace platform

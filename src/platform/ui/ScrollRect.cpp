/*
 * Turns drags, glides and requests for a normalized position into new anchored positions for the
 * content. All of them go through MoveContent, which applies the scrolling axes, pulls the content
 * back into bounds and reports a change. OnDrag measures velocity_, OnEndDrag keeps or drops it,
 * and LateUpdate spends it once dragging_ is off. Rects are compared in canvas pixels while
 * positions are stored in the content's own units, so Scale converts between the two.
 */
#include "platform/ui/ScrollRect.h"

#include <cmath>

#include "platform/Fields.h"
#include "platform/GameObject.h"
#include "platform/Mathf.h"
#include "platform/Time.h"

namespace platform {
namespace {
// A drag that paused this long before release throws nothing.
constexpr double ThrowWindow = 0.1;
}  // namespace

void ScrollRect::Deserialize(const Fields& f) {
    f.Get("content", content_);
    f.Get("viewport", viewport_);
    f.Get("horizontal", horizontal);
    f.Get("vertical", vertical);
    f.Get("inertia", inertia);
    f.Get("decelerationRate", decelerationRate);
    // LateUpdate raises this rate to a fractional power: a negative base would give NaN there, and
    // a rate above 1 would make the glide speed up.
    if (decelerationRate < 0 || decelerationRate > 1) {
        f.Error("decelerationRate", "must lie in 0..1; the default is used");
        decelerationRate = DefaultDecelerationRate;
    }
}

GameObject* ScrollRect::viewport() const {
    GameObject* v = viewport_.get();
    return v ? v : &gameObject();
}

// Compares the content's world rect with its unscaled size: a 100-unit wide content that covers
// 200 canvas pixels gives x = 2. An axis without size yields 1, which avoids a division by zero.
Vector2 ScrollRect::Scale() const {
    GameObject* c = content_.get();
    if (!c) return {1, 1};
    Rect r = c->WorldRect();
    Vector2 size = c->RectSize();
    return {size.x > 0 ? r.width / size.x : 1, size.y > 0 ? r.height / size.y : 1};
}

// The result is the correction to add, not the raw overshoot. With a view from 0 to 100 and a
// content from 20 to 320, the bottom edge shows a gap, so y is -20. An axis that doesn't scroll
// stays 0.
Vector2 ScrollRect::ClampOffset() const {
    GameObject* c = content_.get();
    if (!c) return {0, 0};
    Rect view = viewport()->WorldRect();
    Rect content = c->WorldRect();
    Vector2 off;
    if (horizontal) {
        float left = content.x, right = content.x + content.width;
        if (content.width <= view.width) off.x = view.x - left;
        else if (left > view.x) off.x = view.x - left;
        else if (right < view.x + view.width) off.x = view.x + view.width - right;
    }
    if (vertical) {
        float bottom = content.y, top = content.y + content.height;
        float viewTop = view.y + view.height;
        // Content that fits is aligned by its top edge, since y points up; the horizontal branch
        // aligns by the left edge instead.
        if (content.height <= view.height) off.y = viewTop - top;
        else if (top < viewTop) off.y = viewTop - top;
        else if (bottom > view.y) off.y = view.y - bottom;
    }
    return off;
}

// Writes the wanted position first and measures the overshoot afterwards, so ClampOffset must run
// after the assignment. The correction is in canvas pixels and is divided by the scale before it
// is added.
void ScrollRect::MoveContent(Vector2 anchored) {
    GameObject* c = content_.get();
    if (!c) return;
    RectTransform& r = c->rect();
    Vector2 before = r.anchoredPosition;
    if (horizontal) r.anchoredPosition.x = anchored.x;
    if (vertical) r.anchoredPosition.y = anchored.y;
    Vector2 off = ClampOffset();
    Vector2 s = Scale();
    r.anchoredPosition = r.anchoredPosition + Vector2{s.x != 0 ? off.x / s.x : 0, s.y != 0 ? off.y / s.y : 0};
    // Reaching an edge ends the glide on that axis only; the other axis keeps its speed.
    if (off.x != 0) velocity_.x = 0;
    if (off.y != 0) velocity_.y = 0;
    // LateUpdate calls this even when nothing scrolls, so listeners hear only of a position that
    // differs from the one before the call.
    if (!(r.anchoredPosition == before)) Notify();
}

void ScrollRect::Notify() { onValueChanged.Invoke({horizontalNormalizedPosition(), verticalNormalizedPosition()}); }

void ScrollRect::OnPointerDown(const PointerEventData&) { StopMovement(); }

void ScrollRect::OnBeginDrag(const PointerEventData& data) {
    GameObject* c = content_.get();
    if (!c || !isActiveAndEnabled()) return;
    dragging_ = true;
    velocity_ = {0, 0};
    // OnDrag works from these two start points instead of adding up small steps, so the content
    // stays under the pointer even after a clamp held it back.
    dragStartPointer_ = data.position;
    dragStartContent_ = c->rect().anchoredPosition;
    lastDragTime_ = Time::RealtimeSinceStartup();
}

void ScrollRect::OnDrag(const PointerEventData& data) {
    if (!dragging_ || !content_) return;
    Vector2 s = Scale();
    Vector2 moved = data.position - dragStartPointer_;
    Vector2 before = content_->rect().anchoredPosition;
    // At scale 2, a pointer 30 pixels from its start moves the content 15 units from where it
    // started.
    MoveContent(dragStartContent_ + Vector2{s.x != 0 ? moved.x / s.x : 0, s.y != 0 ? moved.y / s.y : 0});
    double now = Time::RealtimeSinceStartup();
    double dt = now - lastDragTime_;
    // The step is taken after clamping, so a content held at its edge gets speed 0 however fast
    // the pointer moves.
    Vector2 step = content_->rect().anchoredPosition - before;
    // Two events at the same clock reading would divide by zero; the earlier speed stays in that
    // case.
    if (dt > 0) velocity_ = step / static_cast<float>(dt);
    lastDragTime_ = now;
}

void ScrollRect::OnEndDrag(const PointerEventData&) {
    dragging_ = false;
    // No drag event arrives while the pointer rests, so velocity_ would still hold the old speed.
    // A release 0.2 s after the last move therefore clears it.
    if (!inertia || Time::RealtimeSinceStartup() - lastDragTime_ > ThrowWindow) velocity_ = {0, 0};
}

void ScrollRect::LateUpdate() {
    GameObject* c = content_.get();
    if (!c || dragging_) return;
    float dt = Time::UnscaledDeltaTime();
    Vector2 pos = c->rect().anchoredPosition;
    if (inertia && (velocity_.x != 0 || velocity_.y != 0) && dt > 0) {
        pos = pos + velocity_ * dt;
        // The exponent is the frame time, which makes the slowdown independent of the frame rate:
        // at rate 0.135 a speed of 1000 falls to 135 after one second, in however many frames.
        float keep = std::pow(decelerationRate, dt);
        velocity_ = velocity_ * keep;
        if (velocity_.Length() < StopSpeed) velocity_ = {0, 0};
    }
    // Content may have grown or shrunk (a list filled by code): keep it in bounds every frame.
    MoveContent(pos);
}

float ScrollRect::verticalNormalizedPosition() const {
    GameObject* c = content_.get();
    if (!c) return 1;
    Rect view = viewport()->WorldRect();
    Rect content = c->WorldRect();
    float room = content.height - view.height;
    if (room <= 0) return 1;
    // With a view bottom at 0, a content bottom at -50 and 200 pixels of room, the result is 50 /
    // 200 = 0.25.
    return Mathf::Clamp01((view.y - content.y) / room);
}

void ScrollRect::SetVerticalNormalizedPosition(float t) {
    GameObject* c = content_.get();
    if (!c) return;
    Rect view = viewport()->WorldRect();
    Rect content = c->WorldRect();
    float room = content.height - view.height;
    if (room <= 0) return;
    float wantedBottom = view.y - Mathf::Clamp01(t) * room;
    float s = Scale().y;
    Vector2 pos = c->rect().anchoredPosition;
    pos.y += s != 0 ? (wantedBottom - content.y) / s : 0;
    // MoveContent ignores an axis that is switched off, so the axis is turned on for this one call
    // and then restored; code can thus scroll along an axis the player can't drag.
    bool keep = vertical;
    vertical = true;
    MoveContent(pos);
    vertical = keep;
}

float ScrollRect::horizontalNormalizedPosition() const {
    GameObject* c = content_.get();
    if (!c) return 0;
    Rect view = viewport()->WorldRect();
    Rect content = c->WorldRect();
    float room = content.width - view.width;
    // Content that fits rests at the left edge, hence 0 here, where the vertical position reports
    // 1.
    if (room <= 0) return 0;
    return Mathf::Clamp01((view.x - content.x) / room);
}

// Solves the getter's formula for the content's left edge and shifts the anchored position by the
// difference, converted to its units. Content without spare width is left where it is.
void ScrollRect::SetHorizontalNormalizedPosition(float t) {
    GameObject* c = content_.get();
    if (!c) return;
    Rect view = viewport()->WorldRect();
    Rect content = c->WorldRect();
    float room = content.width - view.width;
    if (room <= 0) return;
    float wantedLeft = view.x - Mathf::Clamp01(t) * room;
    float s = Scale().x;
    Vector2 pos = c->rect().anchoredPosition;
    pos.x += s != 0 ? (wantedLeft - content.x) / s : 0;
    bool keep = horizontal;
    horizontal = true;
    MoveContent(pos);
    horizontal = keep;
}

}  // namespace platform

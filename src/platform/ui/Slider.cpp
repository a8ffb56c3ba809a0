/*
 * Holds a number within a range and mirrors it in the anchors of the fill and handle objects.
 * Setters and pointer input lead to Set, which cleans the value, redraws and then notifies, while
 * loading cleans the value directly and leaves the drawing to Awake. Pointer positions become a
 * 0..1 share of the track, turned around for reversed directions, before they become a value.
 */
#include "platform/ui/Slider.h"

#include <cmath>

#include "platform/GameObject.h"
#include "platform/Mathf.h"

namespace platform {

void Slider::Deserialize(const Fields& f) {
    Selectable::Deserialize(f);
    f.Get("minValue", min_);
    f.Get("maxValue", max_);
    f.Get("wholeNumbers", whole_);
    f.Get("value", value_);
    f.Get("fillRect", fill_);
    f.Get("handleRect", handle_);
    std::string dir;
    f.Get("direction", dir);
    if (dir == "RightToLeft") direction = Direction::RightToLeft;
    else if (dir == "BottomToTop") direction = Direction::BottomToTop;
    else if (dir == "TopToBottom") direction = Direction::TopToBottom;
    else if (!dir.empty() && dir != "LeftToRight") f.Error("direction", "unknown direction; LeftToRight is used");
    if (max_ < min_) {
        f.Error("maxValue", "below minValue; the two are swapped");
        std::swap(min_, max_);
    }
    // Must follow the range check, since clamping needs min_ and max_ in order.
    value_ = Clean(value_);
}

void Slider::Awake() {
    Selectable::Awake();
    UpdateVisuals();
}

float Slider::Clean(float v) const {
    // NaN would pass through comparisons and never equal itself, so Set would see a change on each
    // call; non-finite input becomes the minimum.
    if (!std::isfinite(v)) v = min_;
    v = Mathf::Clamp(v, min_, max_);
    return whole_ ? std::round(v) : v;
}

void Slider::SetValue(float v) { Set(v, true); }
void Slider::SetValueWithoutNotify(float v) { Set(v, false); }

void Slider::Set(float v, bool notify) {
    v = Clean(v);
    bool changed = v != value_;
    value_ = v;
    // Redrawn even for an unchanged value, because the range may have moved: 5 sits at 0.5 in
    // 0..10 but at 0.25 in 0..20.
    UpdateVisuals();
    if (!changed || !notify) return;
    // Runs from a copy, so a handler may alter boundValueChanged without disturbing the loop.
    std::vector<BoundCall> calls = boundValueChanged;
    InvokeBound(calls, MessageArg(value_));
    onValueChanged.Invoke(value_);
}

// The newest bound wins: raising the minimum of 0..10 to 20 drags the maximum to 20 as well, and
// the value follows with a notification.
void Slider::SetMinValue(float v) {
    min_ = v;
    if (max_ < min_) max_ = min_;
    Set(value_, true);
}

void Slider::SetMaxValue(float v) {
    max_ = v;
    if (min_ > max_) min_ = max_;
    Set(value_, true);
}

void Slider::SetWholeNumbers(bool on) {
    whole_ = on;
    Set(value_, true);
}

float Slider::normalizedValue() const { return Mathf::InverseLerp(min_, max_, value_); }

void Slider::SetNormalizedValue(float t) { SetValue(Mathf::Lerp(min_, max_, t)); }

void Slider::UpdateVisuals() {
    float t = normalizedValue();
    int axis = Vertical() ? 1 : 0;
    // Picks x or y by reference, so the code below writes only the sliding axis and leaves the
    // anchors of the other one alone.
    auto at = [axis](Vector2& v) -> float& { return axis == 0 ? v.x : v.y; };
    if (GameObject* fill = fill_.get()) {
        RectTransform& r = fill->rect();
        if (Reversed()) {
            // A reversed fill grows from the far end: at t = 0.3 it spans 0.7 to 1.
            at(r.anchorMin) = 1 - t;
            at(r.anchorMax) = 1;
        } else {
            at(r.anchorMin) = 0;
            at(r.anchorMax) = t;
        }
    }
    if (GameObject* handle = handle_.get()) {
        RectTransform& r = handle->rect();
        float pos = Reversed() ? 1 - t : t;
        at(r.anchorMin) = pos;
        at(r.anchorMax) = pos;
    }
}

void Slider::SetFromPointer(Vector2 screen) {
    // The track is the area the fill or the handle moves in, as the usual slider prefab builds it.
    GameObject* track = &gameObject();
    // The parent is measured because the fill's own rect changes with the value and would give a
    // shifting scale.
    if (GameObject* fill = fill_.get(); fill && fill->parent()) track = fill->parent();
    else if (GameObject* handle = handle_.get(); handle && handle->parent()) track = handle->parent();
    Rect r = track->WorldRect();
    // On a track that starts at 100 and is 200 wide, a pointer at 150 gives 0.25, or 0.75 when
    // reversed. A track without length gives 0.
    float t = Vertical() ? (r.height > 0 ? (screen.y - r.y) / r.height : 0)
                         : (r.width > 0 ? (screen.x - r.x) / r.width : 0);
    t = Mathf::Clamp01(t);
    SetNormalizedValue(Reversed() ? 1 - t : t);
}

void Slider::OnPointerDown(const PointerEventData& data) {
    Selectable::OnPointerDown(data);
    // Asked again after the base call, whose OnPressChanged hook may have switched the slider off.
    if (IsInteractable()) SetFromPointer(data.position);
}

// The press has already moved the value, so the start of a drag has nothing to add.
void Slider::OnBeginDrag(const PointerEventData&) {}

void Slider::OnDrag(const PointerEventData& data) {
    if (IsInteractable()) SetFromPointer(data.position);
}

}  // namespace platform

// Slider: a value between min and max shown by a fill rect and a handle, set by dragging along
// it (progress bars use it as a display only, with interactable off). The value is always
// clamped, and rounded when wholeNumbers is on; onValueChanged runs only on a real change.
#pragma once
#include <vector>

#include "platform/Event.h"
#include "platform/ui/Selectable.h"

namespace platform {

class Slider : public Selectable, public IDragHandler, public IBeginDragHandler {
public:
    enum class Direction { LeftToRight, RightToLeft, BottomToTop, TopToBottom };
    Direction direction = Direction::LeftToRight;
    Event<float> onValueChanged;
    std::vector<BoundCall> boundValueChanged;  // "onValueChanged" in data; gets the value

    float value() const { return value_; }
    void SetValue(float v);
    void SetValueWithoutNotify(float v);
    float minValue() const { return min_; }
    float maxValue() const { return max_; }
    void SetMinValue(float v);
    void SetMaxValue(float v);
    bool wholeNumbers() const { return whole_; }
    void SetWholeNumbers(bool on);
    // 0 at min, 1 at max.
    float normalizedValue() const;
    void SetNormalizedValue(float t);
    GameObject* fillRect() const { return fill_.get(); }
    GameObject* handleRect() const { return handle_.get(); }

    void Deserialize(const Fields& f) override;
    void Awake() override;
    void OnPointerDown(const PointerEventData& data) override;
    void OnBeginDrag(const PointerEventData& data) override;
    void OnDrag(const PointerEventData& data) override;

private:
    float value_ = 0, min_ = 0, max_ = 1;
    bool whole_ = false;
    Ref<GameObject> fill_, handle_;
    float Clean(float v) const;
    void Set(float v, bool notify);
    void UpdateVisuals();
    void SetFromPointer(Vector2 screen);
    bool Vertical() const { return direction == Direction::BottomToTop || direction == Direction::TopToBottom; }
    bool Reversed() const { return direction == Direction::RightToLeft || direction == Direction::TopToBottom; }
};

}  // namespace platform

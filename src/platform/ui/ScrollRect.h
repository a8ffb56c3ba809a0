// ScrollRect: a view that scrolls its content by dragging (storage lists, mission lists). The
// content is kept inside the viewport: a content smaller than the view rests at its top (or
// left) edge. With inertia the content glides on after a drag and slows down on real time. It
// moves only the content's anchored position; sizes and the children are left alone.
#pragma once
#include "platform/Component.h"
#include "platform/Event.h"
#include "platform/ui/PointerHandlers.h"

namespace platform {

class ScrollRect : public Component,
                   public IPointerDownHandler,
                   public IBeginDragHandler,
                   public IDragHandler,
                   public IEndDragHandler {
public:
    // Share of the glide speed left after one second.
    static constexpr float DefaultDecelerationRate = 0.135f;
    // Below this speed (design px per second) a glide stops.
    static constexpr float StopSpeed = 1.0f;

    bool horizontal = false;
    bool vertical = true;
    bool inertia = true;
    float decelerationRate = DefaultDecelerationRate;
    Event<Vector2> onValueChanged;  // the normalized position after a move

    GameObject* content() const { return content_.get(); }
    void SetContent(GameObject* content) { content_ = content; }
    // The clipping area; this object when none is set.
    GameObject* viewport() const;
    Vector2 velocity() const { return velocity_; }
    void StopMovement() { velocity_ = {0, 0}; }

    // 0 = bottom (left) end, 1 = top (right) end; 1 when the content fits in the view.
    float verticalNormalizedPosition() const;
    void SetVerticalNormalizedPosition(float t);
    float horizontalNormalizedPosition() const;
    void SetHorizontalNormalizedPosition(float t);

    void Deserialize(const Fields& f) override;
    void LateUpdate() override;
    void OnPointerDown(const PointerEventData& data) override;
    void OnBeginDrag(const PointerEventData& data) override;
    void OnDrag(const PointerEventData& data) override;
    void OnEndDrag(const PointerEventData& data) override;

private:
    Ref<GameObject> content_, viewport_;
    bool dragging_ = false;
    Vector2 dragStartPointer_, dragStartContent_;
    Vector2 velocity_;
    Vector2 lastDragDelta_;
    double lastDragTime_ = 0;
    // Canvas pixels per anchored-position unit (the content's ancestors may be scaled).
    Vector2 Scale() const;
    // Moves the content to `anchored`, kept inside the view on the scrolling axes.
    void MoveContent(Vector2 anchored);
    Vector2 ClampOffset() const;  // how far (canvas px) the content sits outside its bounds
    void Notify();
};

}  // namespace platform

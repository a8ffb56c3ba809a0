// LayoutGroup: the base of the components that place their active UI children (grids, rows,
// columns). Children are laid out on every LateUpdate and on SetLayoutNow(), top-left first; a
// group sets its children's anchors, positions and (where it controls them) sizes, never their
// order, activity or its own rect (that is ContentSizeFitter's job).
#pragma once
#include <vector>

#include "platform/Component.h"
#include "platform/Vector.h"

namespace platform {

class LayoutGroup : public Component {
public:
    enum class Alignment { UpperLeft, UpperCenter, UpperRight, MiddleLeft, MiddleCenter, MiddleRight, LowerLeft, LowerCenter, LowerRight };
    struct Padding {
        float left = 0, right = 0, top = 0, bottom = 0;
    };
    Padding padding;
    Alignment childAlignment = Alignment::UpperLeft;

    // Places the children now (game code that just added items and reads their positions).
    void SetLayoutNow() { SetLayout(); }
    // The size this group needs for its children, padding included.
    virtual Vector2 PreferredSize() const = 0;

    void Deserialize(const Fields& f) override;
    void Start() override { SetLayout(); }
    void LateUpdate() override { SetLayout(); }

protected:
    virtual void SetLayout() = 0;
    // The active UI children, in hierarchy order.
    std::vector<GameObject*> LayoutChildren() const;
    // Puts `child` at (x, y) from the top-left corner of this object's rect, w x h in size.
    static void Place(GameObject* child, float x, float y, float w, float h);
    // 0, 0.5 or 1: where the alignment puts spare room on each axis (x from the left, y from the top).
    float AlignX() const;
    float AlignY() const;
};

}  // namespace platform

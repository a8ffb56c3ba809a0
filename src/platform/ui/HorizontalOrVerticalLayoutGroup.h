// HorizontalOrVerticalLayoutGroup: lays its active children out in one row or one column with
// a spacing between them (menus, a list of missions). Along the cross axis a controlled child
// fills the group's inner size; along the main axis a controlled child takes its preferred size
// (a text's height), else keeps its own. Leaf classes only choose the axis.
#pragma once
#include "platform/ui/LayoutGroup.h"

namespace platform {

class HorizontalOrVerticalLayoutGroup : public LayoutGroup {
public:
    float spacing = 0;
    bool childControlWidth = false;
    bool childControlHeight = false;
    bool childForceExpandWidth = false;
    bool childForceExpandHeight = false;

    Vector2 PreferredSize() const override;
    void Deserialize(const Fields& f) override;

protected:
    explicit HorizontalOrVerticalLayoutGroup(bool vertical) : vertical_(vertical) {}
    void SetLayout() override;

private:
    bool vertical_;
    // The child's size along both axes as this group lays it out, before cross-axis filling.
    Vector2 ChildSize(GameObject* child) const;
};

}  // namespace platform

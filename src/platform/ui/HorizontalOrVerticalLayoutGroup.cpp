/*
 * Lines children up along a main axis picked by vertical_, with width and height swapping roles.
 * ChildSize does the measuring for both PreferredSize, which adds the results up, and SetLayout,
 * which shares out spare room and places the children. A nested group is asked for its own
 * PreferredSize, so measuring can recurse down through controlled groups.
 */
#include "platform/ui/HorizontalOrVerticalLayoutGroup.h"

#include <algorithm>

#include "platform/Fields.h"
#include "platform/GameObject.h"
#include "platform/ui/LayoutGroup.h"
#include "platform/ui/Text.h"

namespace platform {

void HorizontalOrVerticalLayoutGroup::Deserialize(const Fields& f) {
    LayoutGroup::Deserialize(f);
    f.Get("spacing", spacing);
    f.Get("childControlWidth", childControlWidth);
    f.Get("childControlHeight", childControlHeight);
    f.Get("childForceExpandWidth", childForceExpandWidth);
    f.Get("childForceExpandHeight", childForceExpandHeight);
}

// Starts from the child's current rect and replaces only the main-axis length. A label's height is
// measured only in a column; in a row it keeps its width.
Vector2 HorizontalOrVerticalLayoutGroup::ChildSize(GameObject* child) const {
    Vector2 size = child->RectSize();
    bool controlMain = vertical_ ? childControlHeight : childControlWidth;
    if (controlMain) {
        // A child that is itself a group, or a label, knows the size it needs.
        if (auto* group = child->GetComponent<LayoutGroup>()) {
            Vector2 p = group->PreferredSize();
            (vertical_ ? size.y : size.x) = vertical_ ? p.y : p.x;
        } else if (auto* text = child->GetComponent<Text>(); text && vertical_) {
            size.y = text->PreferredHeight();
        }
    }
    return size;
}

Vector2 HorizontalOrVerticalLayoutGroup::PreferredSize() const {
    auto children = LayoutChildren();
    float main = 0, cross = 0;
    for (size_t i = 0; i < children.size(); ++i) {
        Vector2 s = ChildSize(children[i]);
        main += (vertical_ ? s.y : s.x) + (i > 0 ? spacing : 0);
        cross = std::max(cross, vertical_ ? s.x : s.y);
    }
    if (vertical_) return {cross + padding.left + padding.right, main + padding.top + padding.bottom};
    return {main + padding.left + padding.right, cross + padding.top + padding.bottom};
}

void HorizontalOrVerticalLayoutGroup::SetLayout() {
    auto children = LayoutChildren();
    // With no children, size() - 1 below would wrap around and the share of spare room would
    // divide by zero.
    if (children.empty()) return;
    Vector2 size = gameObject().RectSize();
    float innerW = size.x - padding.left - padding.right;
    float innerH = size.y - padding.top - padding.bottom;
    std::vector<Vector2> sizes;
    float total = 0;
    // Everything is measured before anything is placed, because the starting offset and extra
    // depend on the total.
    for (GameObject* c : children) {
        sizes.push_back(ChildSize(c));
        total += vertical_ ? sizes.back().y : sizes.back().x;
    }
    total += spacing * static_cast<float>(children.size() - 1);
    float inner = vertical_ ? innerH : innerW;
    bool expand = vertical_ ? childForceExpandHeight : childForceExpandWidth;
    float extra = 0;
    // Spare room is split equally: inner 400 with three children of 100 and spacing 20 totals 340,
    // so each gains 20. Setting total to inner then cancels the alignment offset. Children that
    // overflow are not shrunk.
    if (expand && inner > total) {
        extra = (inner - total) / static_cast<float>(children.size());
        total = inner;
    }
    float pos = (vertical_ ? padding.top : padding.left) + (inner - total) * (vertical_ ? AlignY() : AlignX());
    for (size_t i = 0; i < children.size(); ++i) {
        Vector2 s = sizes[i];
        if (vertical_) {
            s.y += extra;
            // A child filled to the inner width leaves no remainder, so AlignX has no effect on
            // it.
            if (childControlWidth) s.x = innerW;
            float x = padding.left + (innerW - s.x) * AlignX();
            Place(children[i], x, pos, s.x, s.y);
            pos += s.y + spacing;
        } else {
            s.x += extra;
            if (childControlHeight) s.y = innerH;
            float y = padding.top + (innerH - s.y) * AlignY();
            Place(children[i], pos, y, s.x, s.y);
            pos += s.x + spacing;
        }
    }
}

}  // namespace platform

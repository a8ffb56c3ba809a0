/*
 * Provides what the concrete groups share: reading padding and alignment, choosing the children
 * that take part, and writing a child's rect. A derived group gets its list from LayoutChildren,
 * offsets its content by the AlignX and AlignY fractions of the spare room, and hands top-left
 * based positions to Place.
 */
#include "platform/ui/LayoutGroup.h"

#include <algorithm>
#include <map>
#include <string>

#include "platform/Fields.h"
#include "platform/GameObject.h"

namespace platform {

void LayoutGroup::Deserialize(const Fields& f) {
    if (const auto* p = f.Raw("padding")) {
        // [left, right, top, bottom], one number for all sides, or a record of the sides.
        if (p->is_number()) {
            float v = p->get<float>();
            padding = {v, v, v, v};
        } else if (p->is_array() && p->size() == 4 && std::all_of(p->begin(), p->end(), [](auto& x) { return x.is_number(); })) {
            padding = {(*p)[0].get<float>(), (*p)[1].get<float>(), (*p)[2].get<float>(), (*p)[3].get<float>()};
        } else if (p->is_object()) {
            Fields sub = f.Sub("padding");
            sub.Get("left", padding.left);
            sub.Get("right", padding.right);
            sub.Get("top", padding.top);
            sub.Get("bottom", padding.bottom);
        } else {
            f.Error("padding", "expected a number, [left, right, top, bottom] or {left, right, top, bottom}");
        }
    }
    std::string align;
    f.Get("childAlignment", align);
    static const std::map<std::string, Alignment> names = {
        {"UpperLeft", Alignment::UpperLeft},     {"UpperCenter", Alignment::UpperCenter},
        {"UpperRight", Alignment::UpperRight},   {"MiddleLeft", Alignment::MiddleLeft},
        {"MiddleCenter", Alignment::MiddleCenter}, {"MiddleRight", Alignment::MiddleRight},
        {"LowerLeft", Alignment::LowerLeft},     {"LowerCenter", Alignment::LowerCenter},
        {"LowerRight", Alignment::LowerRight}};
    if (!align.empty()) {
        auto it = names.find(align);
        if (it != names.end()) childAlignment = it->second;
        else f.Error("childAlignment", "unknown alignment; UpperLeft is used");
    }
}

// Hidden or dying children are skipped and leave no gap. The test is the child's own active flag,
// so an inactive ancestor does not empty the list.
std::vector<GameObject*> LayoutGroup::LayoutChildren() const {
    std::vector<GameObject*> out;
    for (GameObject* c : gameObject().Children())
        if (c->IsAlive() && !c->IsDestroying() && c->activeSelf() && c->IsUI()) out.push_back(c);
    return out;
}

// Both anchors go to the parent's top left corner, which makes sizeDelta the real size. The
// position is that of the pivot, with y negated because rects run upwards: x 10, y 20, size 100 by
// 40 and a centred pivot give (60, -40).
void LayoutGroup::Place(GameObject* child, float x, float y, float w, float h) {
    RectTransform& r = child->rect();
    r.anchorMin = {0, 1};
    r.anchorMax = {0, 1};
    r.sizeDelta = {w, h};
    r.anchoredPosition = {x + r.pivot.x * w, -(y + (1 - r.pivot.y) * h)};
}

// Alignments must be numbered row by row from zero, three to a row: index 5 is column 2 and row 1,
// giving 1.0 here and 0.5 in AlignY.
float LayoutGroup::AlignX() const {
    int column = static_cast<int>(childAlignment) % 3;
    return column * 0.5f;
}

float LayoutGroup::AlignY() const {
    int row = static_cast<int>(childAlignment) / 3;
    return row * 0.5f;
}

}  // namespace platform

/*
 * Reads canvas settings from data and answers, by climbing the parent objects, which canvas is the
 * root and at what order a nested one draws.
 */
#include "platform/ui/Canvas.h"

#include "platform/Fields.h"
#include "platform/GameObject.h"

namespace platform {
namespace {
Canvas* ParentCanvas(const Canvas& c) {
    // The climb starts at the parent, so a canvas never finds itself.
    for (GameObject* o = c.gameObject().parent(); o; o = o->parent())
        if (auto* found = o->GetComponent<Canvas>()) return found;
    return nullptr;
}
}  // namespace

void Canvas::Deserialize(const Fields& f) {
    f.Get("sortingOrder", sortingOrder);
    f.Get("overrideSorting", overrideSorting);
    if (const auto* j = f.Raw("renderMode")) {
        // Data may give the name or the number 0 or 1, which match the enum's order; anything else
        // keeps the current mode.
        if (j->is_string() && *j == "ScreenSpaceOverlay") renderMode = RenderMode::ScreenSpaceOverlay;
        else if (j->is_string() && *j == "WorldSpace") renderMode = RenderMode::WorldSpace;
        else if (j->is_number_integer() && (*j == 0 || *j == 1)) renderMode = static_cast<RenderMode>(j->get<int>());
        else f.Error("renderMode", "expected \"ScreenSpaceOverlay\" or \"WorldSpace\"");
    }
}

int Canvas::EffectiveSortingOrder() const {
    if (overrideSorting) return sortingOrder;
    Canvas* parent = ParentCanvas(*this);
    // A canvas with order 5 and no override under a root with order 2 draws at 2.
    return parent ? parent->EffectiveSortingOrder() : sortingOrder;
}

Canvas* Canvas::RootCanvas() const {
    // A canvas with none above it is its own root.
    const Canvas* root = this;
    while (Canvas* p = ParentCanvas(*root)) root = p;
    return const_cast<Canvas*>(root);
}

void CanvasScaler::Deserialize(const Fields& f) {
    f.Get("referenceResolution", referenceResolution);
    f.Get("scaleFactor", scaleFactor);
    if (scaleFactor <= 0) {
        f.Error("scaleFactor", "must be above 0");
        scaleFactor = 1.0f;
    }
}

}  // namespace platform

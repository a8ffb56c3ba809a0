/*
 * Measures the layout group or text on the same object and corrects the object's sizeDelta by the
 * difference, on each axis whose fit mode asks for it.
 */
#include "platform/ui/ContentSizeFitter.h"

#include "platform/Fields.h"
#include "platform/GameObject.h"
#include "platform/ui/LayoutGroup.h"
#include "platform/ui/Text.h"

namespace platform {
namespace {
ContentSizeFitter::FitMode ReadMode(const Fields& f, const char* key) {
    std::string s;
    f.Get(key, s);
    if (s.empty() || s == "Unconstrained") return ContentSizeFitter::FitMode::Unconstrained;
    // The engine has no minimum sizes apart from the preferred ones; both fit the content.
    if (s == "MinSize") return ContentSizeFitter::FitMode::MinSize;
    if (s == "PreferredSize") return ContentSizeFitter::FitMode::PreferredSize;
    f.Error(key, "unknown fit mode; Unconstrained is used");
    return ContentSizeFitter::FitMode::Unconstrained;
}
}  // namespace

void ContentSizeFitter::Deserialize(const Fields& f) {
    horizontalFit = ReadMode(f, "horizontalFit");
    verticalFit = ReadMode(f, "verticalFit");
}

void ContentSizeFitter::Fit() {
    GameObject& o = gameObject();
    if (!o.IsUI()) return;
    Vector2 current = o.RectSize();
    Vector2 wanted = current;
    // A layout group takes precedence over a text. For a text only the height is measured, so a
    // horizontal fit adds 0.
    if (auto* group = GetComponent<LayoutGroup>()) {
        wanted = group->PreferredSize();
    } else if (auto* text = GetComponent<Text>()) {
        wanted.y = text->PreferredHeight();
    } else {
        return;
    }
    RectTransform& r = o.rect();
    // sizeDelta is relative to the anchors, so the difference is added instead of assigning the
    // size. A height of 300 that should be 420 adds 120, and once they match, repeated calls add
    // nothing.
    if (horizontalFit != FitMode::Unconstrained) r.sizeDelta.x += wanted.x - current.x;
    if (verticalFit != FitMode::Unconstrained) r.sizeDelta.y += wanted.y - current.y;
}

}  // namespace platform

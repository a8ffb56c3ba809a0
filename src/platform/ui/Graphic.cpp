/*
 * Loads a graphic's colour and raycast flag, and treats zero alpha as not visible even while
 * enabled.
 */
#include "platform/ui/Graphic.h"

#include "platform/Fields.h"
#include "platform/GameObject.h"

namespace platform {

void Graphic::Deserialize(const Fields& f) {
    f.Get("color", color);
    f.Get("raycastTarget", raycastTarget);
}

bool Graphic::Visible() const { return isActiveAndEnabled() && color.a > 0.0f; }

}  // namespace platform

#include "platform/ui/Image.h"

#include <algorithm>
#include <cmath>

#include "platform/Fields.h"

namespace platform {

void Image::SetFillAmount(float v) {
    // NaN would poison every clip rectangle downstream; it reads as empty.
    fillAmount_ = std::isnan(v) ? 0.0f : std::clamp(v, 0.0f, 1.0f);
}

void Image::Deserialize(const Fields& f) {
    Graphic::Deserialize(f);
    std::string id;
    f.Get("sprite", id);
    if (!id.empty()) sprite = Sprite::Get(id);
    f.Get("filled", filled);
    if (const auto* j = f.Raw("imageType")) {
        // The authoring tool's image types: only "Filled" changes how an image draws here.
        if (j->is_string()) filled = *j == "Filled";
        else f.Error("imageType", "expected \"Simple\", \"Sliced\" or \"Filled\"");
    }
    if (const auto* j = f.Raw("fillMethod")) {
        if (j->is_string() && *j == "Horizontal") fillMethod = FillMethod::Horizontal;
        else if (j->is_string() && *j == "Vertical") fillMethod = FillMethod::Vertical;
        else if (j->is_string() && (*j == "Radial360" || *j == "Radial")) fillMethod = FillMethod::Radial360;
        else f.Error("fillMethod", "expected \"Horizontal\", \"Vertical\" or \"Radial360\"");
    }
    float amount = fillAmount_;
    f.Get("fillAmount", amount);
    SetFillAmount(amount);
    f.Get("fillOrigin", fillOrigin);
    f.Get("fillClockwise", fillClockwise);
    f.Get("preserveAspect", preserveAspect);
}

}  // namespace platform

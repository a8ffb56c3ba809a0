#include "level/panels/UITurnsEnd.h"

#include <algorithm>

#include "platform/Engine.h"
#include "platform/Fields.h"
#include "platform/Time.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

UITurnsEnd::UITurnsEnd() { Expose("StartAnimate", &UITurnsEnd::StartAnimate); }

void UITurnsEnd::Deserialize(const platform::Fields& f) {
    f.Get("image", image);
    f.Get("text1", text1);
    f.Get("delay", delay);
    f.Get("speed", speed);
}

void UITurnsEnd::Start() {
    if (GetComponent<platform::Image>() && image) {
        alphed = image->color;
        alphed.a = 0;
    }
    Invoke("StartAnimate", static_cast<float>(delay));
}

void UITurnsEnd::StartAnimate() { StartCoroutine(AlphaDown()); }

float UITurnsEnd::Factor(float now) const {
    if (speed <= 0) return 1;
    return std::clamp(now / static_cast<float>(speed), 0.0f, 1.0f);
}

namespace {
// The banner brings back normal speed (after a slow-motion effect), but a pause another window
// holds (the bleeding explanation opened while the banner fades) is that window's to lift.
void BackToNormalSpeed() {
    if (platform::Time::TimeScale() != 0) platform::Time::SetTimeScale(1);
}
}  // namespace

platform::Routine UITurnsEnd::AlphaDown() {
    for (;;) {
        auto* img = image.get();
        if (!img || img->color.a <= 0) break;
        BackToNormalSpeed();
        float t = Factor(platform::Time::Now());
        img->color = platform::Color::Lerp(img->color, alphed, t);
        if (auto* txt = text1.get()) txt->color = platform::Color::Lerp(img->color, alphed, t);
        co_await platform::WaitForSeconds(FadeStep);
    }
    BackToNormalSpeed();
    platform::Destroy(&gameObject());
}

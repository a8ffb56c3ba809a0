/*
 * Mirrors the static data of ComaState onto a panel and a text every frame, and supplies the time
 * format that ComaCounter also uses.
 */
#include "survivor/ComaSheduler.h"

#include <cmath>
#include <cstdio>

#include "platform/Fields.h"
#include "platform/GameObject.h"
#include "platform/ui/Text.h"
#include "survivor/ComaState.h"

namespace {
constexpr platform::Color SpeedUpColor(0, 1, 0, 1);
constexpr platform::Color NormalColor(1, 1, 1, 1);
}  // namespace

std::string ComaSheduler::FormatRemaining(float seconds) {
    long total = static_cast<long>(std::floor(seconds));
    char text[32];
    // 3599.5 floors to 3599 and prints 00:59:59; a full 3600 prints 01:00:00.
    std::snprintf(text, sizeof text, "%02ld:%02ld:%02ld", total / 3600, total / 60 % 60, total % 60);
    return text;
}

void ComaSheduler::Deserialize(const platform::Fields& fields) {
    fields.Get("Panel", Panel);
    fields.Get("Timer", Timer);
}

void ComaSheduler::Update() {
    if (auto* panel = Panel.get())
        if (panel->activeSelf() != ComaState::IsComa) panel->SetActive(ComaState::IsComa);
    platform::Text* timer = Timer.get();
    if (!timer) return;
    timer->color = ComaState::SpeedUp ? SpeedUpColor : NormalColor;
    // Resets the text while its own object is switched off, so no old countdown is left on it.
    if (!timer->gameObject().activeSelf()) {
        timer->SetText("00:00:00");
        return;
    }
    float remaining = ComaState::ComaLimit - ComaState::_Timer;
    if (remaining >= 0) timer->SetText(FormatRemaining(remaining));
}

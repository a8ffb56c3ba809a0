/*
 * Enabling the window starts a delayed call to Set, which copies the measured size to its own
 * rectangle once and then shifts the measured one.
 */
#include "shell/ContentResize.h"

#include <string>

#include "platform/Fields.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/Routine.h"

namespace {

platform::Routine After(float seconds, ContentResize* self) {
    co_await platform::WaitForSeconds(seconds);
    self->Set();
}

}  // namespace

void ContentResize::Deserialize(const platform::Fields& f) {
    f.Get("Transform", Transform);
    f.Get("DownPanel", DownPanel);
}

ContentResize::ContentResize() { Expose("Set", &ContentResize::Set); }

void ContentResize::OnEnable() {
    if (!done_) StartCoroutine(After(Delay, this));
}

void ContentResize::Set() {
    // Leaving before done_ is set lets a later enabling try again when Transform was missing.
    if (done_ || !Transform) return;
    done_ = true;
    platform::RectTransform& measured = Transform->rect();
    platform::Vector2 size = measured.sizeDelta;
    // A height of 600 with a panel of 100 gives 700.
    if (DownPanel) size.y += DownPanel->rect().sizeDelta.y;
    gameObject().rect().sizeDelta = size;
    platform::Log::Info("Transform.sizeDelta.y " + std::to_string(measured.sizeDelta.y));
    // A measured height of 600 gives an offset of -300.
    measured.anchoredPosition.y = measured.sizeDelta.y * -0.5f;
}

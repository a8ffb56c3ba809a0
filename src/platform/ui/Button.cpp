#include "platform/ui/Button.h"

#include "platform/GameObject.h"

namespace platform {

void Button::Deserialize(const Fields& f) {
    Selectable::Deserialize(f);
    f.Get("onClick", boundClicks);
}

bool Button::Click() {
    if (!IsInteractable()) return false;
    // A handler may destroy this button (closing its window); keep what the loop needs on the stack.
    std::vector<BoundCall> calls = boundClicks;
    InvokeBound(calls, MessageArg{});
    onClick.Invoke();
    return true;
}

void Button::OnPointerClick(const PointerEventData&) { Click(); }

void Button::OnPressChanged(bool pressed) {
    Transform& t = gameObject().transform;
    if (pressed && !shrunk_) {
        restScale_ = t.localScale;
        t.localScale = {restScale_.x * PressedScale, restScale_.y * PressedScale, restScale_.z};
        shrunk_ = true;
    } else if (!pressed && shrunk_) {
        t.localScale = restScale_;
        shrunk_ = false;
    }
}

}  // namespace platform

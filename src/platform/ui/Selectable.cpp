/*
 * Keeps the interactable and pressed states and turns them into a colour on the target graphic.
 * Each state change sets its flag first, then calls ApplyTint and, if the press changed, the
 * OnPressChanged hook for derived widgets. ApplyTint remembers the graphic's own colour apart from
 * the tinted one, so repeated tints don't pile up. InvokeBound is separate from this state: it
 * delivers a widget's value to handlers named in data.
 */
#include "platform/ui/Selectable.h"

#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/ui/Graphic.h"

namespace platform {
namespace {
Color Multiply(Color a, Color b) { return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a}; }
}  // namespace

void Selectable::Deserialize(const Fields& f) {
    f.Get("interactable", interactable_);
    std::string transitionName;
    f.Get("transition", transitionName);
    if (transitionName == "None") transition = Transition::None;
    else if (!transitionName.empty() && transitionName != "ColorTint")
        f.Error("transition", "only \"ColorTint\" and \"None\" exist; ColorTint is used");
    f.Get("normalColor", normalColor);
    f.Get("pressedColor", pressedColor);
    f.Get("disabledColor", disabledColor);
    if (f.Has("targetGraphic")) {
        Ref<Graphic> g;
        f.Get("targetGraphic", g);
        target_ = g;
        // Set even if the reference leads nowhere: once the data names a target, Awake no longer
        // falls back to the graphic on this object.
        targetSet_ = true;
    }
}

void Selectable::Awake() {
    if (!targetSet_) target_ = GetComponent<Graphic>();
}

void Selectable::OnEnable() { ApplyTint(); }

void Selectable::OnDisable() {
    // A widget disabled in mid-press reports its release here; the later pointer-up then finds
    // pressed_ off and returns, so the hook runs once.
    if (pressed_) {
        pressed_ = false;
        OnPressChanged(false);
    }
    ApplyTint();
}

Graphic* Selectable::targetGraphic() const { return target_.get(); }

void Selectable::SetTargetGraphic(Graphic* graphic) {
    target_ = graphic;
    targetSet_ = true;
    // Makes ApplyTint take the new graphic's present colour as its base. Otherwise a colour that
    // happened to equal lastWritten_ would bring back the old graphic's base.
    tinted_ = false;
    ApplyTint();
}

void Selectable::SetInteractable(bool on) {
    if (interactable_ == on) return;
    interactable_ = on;
    if (!on && pressed_) {
        pressed_ = false;
        OnPressChanged(false);
    }
    ApplyTint();
}

bool Selectable::IsInteractable() const { return interactable_ && isActiveAndEnabled(); }

void Selectable::OnPointerDown(const PointerEventData&) {
    if (!IsInteractable()) return;
    pressed_ = true;
    ApplyTint();
    OnPressChanged(true);
}

void Selectable::OnPointerUp(const PointerEventData&) {
    // Tests the press rather than IsInteractable, because a press that was already cancelled must
    // not be released twice.
    if (!pressed_) return;
    pressed_ = false;
    ApplyTint();
    OnPressChanged(false);
}

void Selectable::ApplyTint() {
    Graphic* g = target_.get();
    if (!g || transition == Transition::None) return;
    // Someone else set the colour since our last tint: that is the graphic's colour from now on.
    if (!tinted_ || !(g->color == lastWritten_)) baseColor_ = g->color;
    // Disabled wins over pressed. The choice reads interactable_ alone, so a component that is
    // merely switched off shows its normal colour.
    Color tint = !interactable_ ? disabledColor : (pressed_ ? pressedColor : normalColor);
    // A base red of 0.5 under a pressed tint of 0.78 shows as 0.39; on release the tint is applied
    // to 0.5 again, not to 0.39.
    g->color = Multiply(baseColor_, tint);
    lastWritten_ = g->color;
    tinted_ = true;
}

void Selectable::InvokeBound(const std::vector<BoundCall>& calls, const MessageArg& value) {
    for (const BoundCall& call : calls) {
        // An argument written in the data takes precedence over the widget's value, and with no
        // value to pass the call runs as authored.
        if (!call.arg.is_null() || value.Empty()) {
            call.Invoke();
            continue;
        }
        GameObject* o = call.target.get();
        if (!o) continue;
        if (call.component.empty()) {
            o->SendMessage(call.method, value, SendMessageOptions::RequireReceiver);
            continue;
        }
        bool found = false;
        for (auto& c : o->Components())
            if (c->IsAlive() && c->TypeName() == call.component) {
                found = true;
                if (!c->ReceiveMessage(call.method, value))
                    Log::Error("Bound call: " + call.component + " has no handler " + call.method);
                // The first living component of the named type takes the call; further ones of
                // that type are not tried.
                break;
            }
        if (!found) Log::Error("Bound call: " + o->Path() + " has no component " + call.component);
    }
}

}  // namespace platform

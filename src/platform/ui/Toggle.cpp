/*
 * Holds one on/off state and sends every change after loading through Set. Set asks the group for
 * leave to turn off, stores the value, lets the group switch the others off, updates the graphic
 * and only then runs the listeners. Awake joins the group and OnDestroy leaves it.
 */
#include "platform/ui/Toggle.h"

#include "platform/GameObject.h"
#include "platform/ui/ToggleGroup.h"

namespace platform {

void Toggle::Deserialize(const Fields& f) {
    Selectable::Deserialize(f);
    f.Get("isOn", isOn_);
    f.Get("graphic", graphic_);
    f.Get("group", group_);
    f.Get("onValueChanged", boundValueChanged);
}

void Toggle::Awake() {
    Selectable::Awake();
    if (ToggleGroup* g = group_.get()) {
        g->Register(this);
        if (isOn_) g->NotifyOn(this);
    }
    ShowGraphic();
}

void Toggle::OnDestroy() {
    if (ToggleGroup* g = group_.get()) g->Unregister(this);
}

void Toggle::SetGraphic(GameObject* object) {
    graphic_ = object;
    ShowGraphic();
}

void Toggle::SetGroup(ToggleGroup* group) {
    if (ToggleGroup* old = group_.get()) old->Unregister(this);
    group_ = group;
    if (group) {
        group->Register(this);
        if (isOn_) group->NotifyOn(this);
    }
}

void Toggle::SetIsOn(bool on) { Set(on, true); }
void Toggle::SetIsOnWithoutNotify(bool on) { Set(on, false); }

void Toggle::Set(bool on, bool notify) {
    if (isOn_ == on) return;
    ToggleGroup* g = group_.get();
    // A refusal is silent: value, graphic and listeners are all left alone.
    if (!on && g && !g->MayTurnOff(this)) return;
    // Stored before the group is told, so listeners of the toggles being switched off already see
    // this one as on.
    isOn_ = on;
    if (on && g) g->NotifyOn(this);
    ShowGraphic();
    if (!notify) return;
    // Runs from a copy, so a call that edits boundValueChanged does not change the list being run.
    std::vector<BoundCall> calls = boundValueChanged;
    InvokeBound(calls, MessageArg(on ? 1 : 0));
    onValueChanged.Invoke(on);
}

void Toggle::ShowGraphic() {
    if (GameObject* o = graphic_.get()) o->SetActive(isOn_);
}

void Toggle::OnPointerClick(const PointerEventData&) {
    if (IsInteractable()) SetIsOn(!isOn_);
}

}  // namespace platform

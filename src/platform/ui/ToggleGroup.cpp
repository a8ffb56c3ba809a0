/*
 * Keeps references to the toggles that join it and applies the one-on rule when Toggle::Set calls
 * in. NotifyOn runs after a toggle has turned on and switches the rest off; MayTurnOff runs before
 * one turns off and can refuse. Code here that must empty a toggle lifts allowSwitchOff briefly
 * and then restores the saved value.
 */
#include "platform/ui/ToggleGroup.h"

#include <algorithm>

#include "platform/Fields.h"
#include "platform/ui/Toggle.h"

namespace platform {

void ToggleGroup::Deserialize(const Fields& f) { f.Get("allowSwitchOff", allowSwitchOff); }

std::vector<Toggle*> ToggleGroup::ActiveToggles() const {
    std::vector<Toggle*> out;
    for (auto& m : members_)
        if (Toggle* t = m.get(); t && t->isOn()) out.push_back(t);
    return out;
}

void ToggleGroup::SetAllTogglesOff() {
    bool keep = allowSwitchOff;
    // Without this, MayTurnOff would refuse the last toggle still on.
    allowSwitchOff = true;
    for (Toggle* t : ActiveToggles()) t->SetIsOn(false);
    allowSwitchOff = keep;
}

void ToggleGroup::Register(Toggle* t) {
    for (auto& m : members_)
        if (m.get() == t) return;
    members_.emplace_back(t);
}

void ToggleGroup::Unregister(Toggle* t) {
    // Also drops references whose toggle is gone.
    std::erase_if(members_, [t](const Ref<Toggle>& m) { return !m || m.get() == t; });
}

void ToggleGroup::NotifyOn(Toggle* on) {
    // A copy, since listeners run by SetIsOn may register or unregister toggles and so change
    // members_ during the loop.
    auto members = members_;
    for (auto& m : members)
        if (Toggle* t = m.get(); t && t != on && t->isOn()) {
            // Bypass the switch-off rule: this member is handing over, not being emptied.
            bool keep = allowSwitchOff;
            allowSwitchOff = true;
            t->SetIsOn(false);
            allowSwitchOff = keep;
        }
}

bool ToggleGroup::MayTurnOff(const Toggle* t) const {
    if (allowSwitchOff) return true;
    // With A and B both on, either may turn off; with A alone on, A may not.
    for (auto& m : members_)
        if (Toggle* other = m.get(); other && other != t && other->isOn()) return true;
    return false;
}

}  // namespace platform

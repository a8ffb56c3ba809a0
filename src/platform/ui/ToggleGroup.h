// ToggleGroup: keeps at most one of its toggles on (tabs, a choice of language). Unless
// allowSwitchOff is set, the toggle that is on cannot be turned off by tapping it again. The group
// only switches its members; it never creates or destroys them.
#pragma once
#include <vector>

#include "platform/Component.h"

namespace platform {

class Toggle;

class ToggleGroup : public Component {
public:
    bool allowSwitchOff = false;

    void Deserialize(const Fields& f) override;
    // The toggles of the group that are on.
    std::vector<Toggle*> ActiveToggles() const;
    bool AnyTogglesOn() const { return !ActiveToggles().empty(); }
    void SetAllTogglesOff();

private:
    friend class Toggle;
    std::vector<Ref<Toggle>> members_;
    void Register(Toggle* t);
    void Unregister(Toggle* t);
    // A member is turning on: every other member turns off.
    void NotifyOn(Toggle* t);
    // Whether a member may turn off now.
    bool MayTurnOff(const Toggle* t) const;
};

}  // namespace platform

// EnterPanelActivator: opens the entry panel when the map starts with a location left pending by
// the task window, then forgets it. A stored name that is no scene of the game opens nothing, and
// neither does a location the player has not found yet: the map itself shows what is known.
#pragma once
#include <string>

#include "platform/Component.h"
#include "platform/Object.h"

class EnterPanelActivator : public platform::Component {
public:
    static constexpr const char* PendingKey = "EnterPanelActivator";
    static constexpr const char* MarkerRoot = "Canvas/Island/";

    platform::Ref<platform::GameObject> EnterPanel;

    void Deserialize(const platform::Fields& f) override;
    void Start() override;
    void Update() override;

    // Whether the map shows the location's marker (Canvas/Island/<scene>); a location the map has
    // no marker for counts as found.
    static bool Found(const std::string& scene);

private:
    std::string pending_;  // opened on the first frame, once the map has placed its markers
};

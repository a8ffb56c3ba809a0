// BleedOrPoisonPanel: the one-time explanation of bleeding and poisoning. It shows itself at the
// first attack that makes the survivor bleed or poisons them, pausing the game until its button
// is pressed, and never again on this installation.
#pragma once
#include <string_view>

#include "platform/Component.h"

class BleedOrPoisonPanel : public platform::Component {
public:
    static constexpr std::string_view AppearKey = "BleedOrPoisonPanel.Appear";

    BleedOrPoisonPanel();
    // Called by the level's attacks: shows the panel and freezes game time, once.
    void Appear();
    // Bound to the panel's button: hides it and lets game time run again.
    void Close();
};

// RatePanel: the rating prompt. The map shows it after an episode ends until the player rates or
// declines; "Later" keeps it coming back. Rating opens the game's store page.
#pragma once
#include "platform/Component.h"

class RatePanel : public platform::Component {
public:
    static constexpr const char* AllowAppearKey = "RateWindow.AllowAppear";

    void AppearPanel();
    void AppearFromStart();
    void Yes();
    void Later();
    void No();
    void ClosePanel();

    RatePanel();
};

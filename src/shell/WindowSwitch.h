// WindowSwitch: opens and closes the window it sits on, for the buttons that show a window and
// the window's own close button.
#pragma once
#include "platform/Component.h"

class WindowSwitch : public platform::Component {
public:
    void Open();
    void Close();
    WindowSwitch();
};

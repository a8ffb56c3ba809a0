/*
 * Turns its own object on or off through two methods that can be called by name.
 */
#include "shell/WindowSwitch.h"

#include "platform/GameObject.h"

WindowSwitch::WindowSwitch() {
    Expose("Open", &WindowSwitch::Open);
    Expose("Close", &WindowSwitch::Close);
}

void WindowSwitch::Open() { gameObject().SetActive(true); }
void WindowSwitch::Close() { gameObject().SetActive(false); }

// NISTTime: the game's clock, the single source of "now" for every quit date the game stores and
// for measuring time away from it. It reads the device's local date and time and never the
// network; it keeps no state.
#pragma once
#include "platform/Clock.h"
#include "platform/Component.h"

class NISTTime : public platform::Component {
public:
    static platform::DateTime GetNISTDate() { return platform::Clock::Now(); }
};

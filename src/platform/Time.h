// Time: the engine's clocks as game code reads them. Scaled game time stops while the time scale
// is 0 (a window freezing the game); real time always runs. Both are driven by the backend.
#pragma once
#include <cstdint>

namespace platform {

class Time {
public:
    static float DeltaTime();          // scaled seconds of this frame
    static float UnscaledDeltaTime();  // real seconds of this frame
    static float Now();                // scaled seconds since start (an engine's "time")
    static double NowPrecise();
    static float RealtimeSinceStartup();
    static uint64_t FrameCount();
    static float TimeScale();
    static void SetTimeScale(float scale);  // negative values are taken as 0
};

}  // namespace platform

/*
 * Reads and sets the clock fields of the one Engine, keeping no state of its own.
 */
#include "platform/Time.h"

#include "platform/Engine.h"

namespace platform {

float Time::DeltaTime() { return static_cast<float>(Engine::Get().deltaTime); }
float Time::UnscaledDeltaTime() { return static_cast<float>(Engine::Get().unscaledDeltaTime); }
float Time::Now() { return static_cast<float>(Engine::Get().time); }
// No cast to float: past 131072 seconds a float moves in steps of 1/64 s, about one 60 Hz frame.
double Time::NowPrecise() { return Engine::Get().time; }
float Time::RealtimeSinceStartup() { return static_cast<float>(Engine::Get().realtime); }
uint64_t Time::FrameCount() { return Engine::Get().frameCount; }
float Time::TimeScale() { return static_cast<float>(Engine::Get().timeScale); }
void Time::SetTimeScale(float scale) { Engine::Get().timeScale = scale < 0 ? 0 : scale; }

}  // namespace platform

/*
 * Halves the global time scale through the exposed LaunchClaws; ClawDisabler's DisClaws sets it
 * back to 1.
 */
#include "level/ClawLauncher.h"

#include "platform/Fields.h"
#include "platform/Time.h"

ClawLauncher::ClawLauncher() { Expose("LaunchClaws", &ClawLauncher::LaunchClaws); }

void ClawLauncher::Deserialize(const platform::Fields& f) { f.Get("date", date); }

void ClawLauncher::LaunchClaws() { platform::Time::SetTimeScale(SlowMotion); }

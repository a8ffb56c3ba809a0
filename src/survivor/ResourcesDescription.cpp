/*
 * Enabling sets the time scale to 0; disabling or destroying sets it to 1, whatever it was before.
 */
#include "survivor/ResourcesDescription.h"

#include "platform/Time.h"

void ResourcesDescription::OnEnable() { platform::Time::SetTimeScale(0); }
void ResourcesDescription::OnDisable() { platform::Time::SetTimeScale(1); }
void ResourcesDescription::OnDestroy() { platform::Time::SetTimeScale(1); }

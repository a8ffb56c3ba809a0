#include "app/GameRegistry.h"

#include "localization/LocalizationComponents.h"
#include "survivor/SurvivorComponents.h"

void RegisterGameComponents() {
    RegisterLocalizationComponents();
    RegisterSurvivorComponents();
}

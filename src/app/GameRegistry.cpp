#include "app/GameRegistry.h"

#include "level/LevelComponents.h"
#include "localization/LocalizationComponents.h"
#include "services/ServicesRegistry.h"
#include "survivor/SurvivorComponents.h"

void RegisterGameComponents() {
    RegisterLocalizationComponents();
    RegisterSurvivorComponents();
    RegisterServicesComponents();
    RegisterLevelComponents();
}

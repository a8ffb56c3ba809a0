#include "survivor/SurvivorComponents.h"

#include "platform/ComponentRegistry.h"
#include "survivor/AddEnergyAnimate.h"
#include "survivor/BarSheduler.h"
#include "survivor/BleedOrPoisonPanel.h"
#include "survivor/ComaCounter.h"
#include "survivor/ComaSheduler.h"
#include "survivor/ComaSpeedUpDisabler.h"
#include "survivor/EnergyWindow.h"
#include "survivor/HealthWarn.h"
#include "survivor/ResourcesDescription.h"
#include "survivor/WarningPrefabShedule.h"
#include "survivor/WorldControl.h"
#include "survivor/comaWindow.h"
#include "survivor/ComaState.h"
#include "survivor/DataKeeper.h"
#include "survivor/NISTTime.h"
#include "survivor/ResourceAdapter.h"
#include "survivor/StateControl.h"

void RegisterSurvivorComponents() {
    using platform::ComponentRegistry;
    ComponentRegistry::Register<StateControl>("StateControl");
    ComponentRegistry::Register<ComaState>("ComaState");
    ComponentRegistry::Register<DataKeeper>("DataKeeper");
    ComponentRegistry::Register<NISTTime>("NISTTime");
    ComponentRegistry::Register<ResourceAdapter>("ResourceAdapter");
    ComponentRegistry::Register<AddEnergyAnimate>("AddEnergyAnimate");
    ComponentRegistry::Register<BarSheduler>("BarSheduler");
    ComponentRegistry::Register<BleedOrPoisonPanel>("BleedOrPoisonPanel");
    ComponentRegistry::Register<ComaCounter>("ComaCounter");
    ComponentRegistry::Register<ComaSheduler>("ComaSheduler");
    ComponentRegistry::Register<ComaSpeedUpDisabler>("ComaSpeedUpDisabler");
    ComponentRegistry::Register<EnergyWindow>("EnergyWindow");
    ComponentRegistry::Register<HealthWarn>("HealthWarn");
    ComponentRegistry::Register<ResourcesDescription>("ResourcesDescription");
    ComponentRegistry::Register<WarningPrefabShedule>("WarningPrefabShedule");
    ComponentRegistry::Register<WorldControl>("WorldControl");
    ComponentRegistry::Register<comaWindow>("comaWindow");
}

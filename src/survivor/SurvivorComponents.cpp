#include "survivor/SurvivorComponents.h"

#include "platform/ComponentRegistry.h"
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
}

#include "tutorials/TutorialComponents.h"

#include "platform/ComponentRegistry.h"
#include "tutorials/LaunchTutorial.h"
#include "tutorials/TutorialBoosts.h"
#include "tutorials/TutorialConstructor.h"
#include "tutorials/TutorialConstructorBasics.h"
#include "tutorials/TutorialConstructorBleeding.h"
#include "tutorials/TutorialConstructorCraftBonfire.h"
#include "tutorials/TutorialConstructorCraftStone.h"
#include "tutorials/TutorialConstructorPoison.h"
#include "tutorials/TutorialConstructorRequirment.h"
#include "tutorials/TutorialConstructorSea.h"
#include "tutorials/TutorialConstructorTasks.h"
#include "tutorials/TutorialControlFirstWindow.h"
#include "tutorials/TutorialEquip.h"
#include "tutorials/TutorialLauncher1.h"
#include "tutorials/TutorialMap.h"
#include "tutorials/TutorialNewLocations.h"
#include "tutorials/TutorialResourceUsage.h"
#include "tutorials/TutorialShade.h"
#include "tutorials/TutorialStoneCraft.h"
#include "tutorials/TutorialTrigger.h"
#include "tutorials/UnavailinleInTutor.h"

void RegisterTutorialComponents() {
    using platform::ComponentRegistry;
    ComponentRegistry::Register<TutorialConstructor>("TutorialConstructor");
    ComponentRegistry::Register<TutorialConstructorBleeding>("TutorialConstructorBleeding");
    ComponentRegistry::Register<TutorialConstructorPoison>("TutorialConstructorPoison");
    ComponentRegistry::Register<TutorialConstructorBasics>("TutorialConstructorBasics");
    ComponentRegistry::Register<TutorialConstructorCraftStone>("TutorialConstructorCraftStone");
    ComponentRegistry::Register<TutorialConstructorCraftBonfire>("TutorialConstructorCraftBonfire");
    ComponentRegistry::Register<TutorialConstructorTasks>("TutorialConstructorTasks");
    ComponentRegistry::Register<TutorialConstructorRequirment>("TutorialConstructorRequirment");
    ComponentRegistry::Register<TutorialConstructorSea>("TutorialConstructorSea");
    ComponentRegistry::Register<TutorialBoosts>("TutorialBoosts");
    ComponentRegistry::Register<TutorialEquip>("TutorialEquip");
    ComponentRegistry::Register<TutorialMap>("TutorialMap");
    ComponentRegistry::Register<TutorialResourceUsage>("TutorialResourceUsage");
    ComponentRegistry::Register<LaunchTutorial>("LaunchTutorial");
    ComponentRegistry::Register<TutorialControlFirstWindow>("TutorialControlFirstWindow");
    ComponentRegistry::Register<TutorialLauncher1>("TutorialLauncher1");
    ComponentRegistry::Register<TutorialNewLocations>("TutorialNewLocations");
    ComponentRegistry::Register<UnavailinleInTutor>("UnavailinleInTutor");
    ComponentRegistry::Register<TutorialStoneCraft>("TutorialStoneCraft");
    ComponentRegistry::Register<TutorialShade>("TutorialShade");
    ComponentRegistry::Register<TutorialTrigger>("TutorialTrigger");
}

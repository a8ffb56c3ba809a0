/*
 * Makes the camp usable by the rest of the program: it ties scene names to component classes,
 * lists the reset functions of the camp's static state, and lets a level reach the storage when a
 * carried item is used up. RegisterCampComponents calls RegisterCampState first, so one call sets
 * up both, while the state list can also be set up by itself.
 */
#include "camp/CampComponents.h"

#include "camp/AccelerateBuild.h"
#include "camp/BuildBar.h"
#include "camp/BuildingsState.h"
#include "camp/CampControl.h"
#include "camp/CampIcons.h"
#include "camp/Building.h"
#include "camp/CampManager.h"
#include "camp/CampSmallPanels.h"
#include "camp/ContextWindowCaller.h"
#include "camp/ContextWindowInstantiate.h"
#include "camp/ContextWindowInstantiateDynamic.h"
#include "camp/ContextWindowMethods.h"
#include "camp/ControlCampObjectsLevel.h"
#include "camp/Crafting.h"
#include "camp/InteractiveButtonsControl.h"
#include "camp/LevelResourceInfo.h"
#include "camp/Modification.h"
#include "camp/SpecialItemsPanel.h"
#include "camp/Storage.h"
#include "camp/Storage_Equipment.h"
#include "level/LevelHooks.h"
#include "platform/ComponentRegistry.h"
#include "platform/ProcessState.h"

void RegisterCampState() {
    using platform::ProcessState;
    using S = ProcessState::Scope;
    // The older camp's timers load from their keys when its scene opens; a new game leaves them.
    ProcessState::Add("BuildingsState", &BuildingsState::Reset, S::Process);
    // Only the address of each Reset is handed over; nothing is reset at this point. A class that
    // keeps static data between scenes needs its own entry here to take part in a reset.
    ProcessState::Add("Storage_::Equipment", &Storage_::Equipment::Reset, S::Process);
    ProcessState::Add("CampIcons", &CampIcons::Reset, S::Process);
}

void RegisterCampComponents() {
    RegisterCampState();
    using platform::ComponentRegistry;
    // The text is the name used by the scenes and the template argument is the class behind it. A
    // class can be renamed freely, but the text must stay as the scenes have it.
    ComponentRegistry::Register<CampManager>("CampManager");
    ComponentRegistry::Register<Building>("Building");
    ComponentRegistry::Register<BuildBar>("BuildBar");
    ComponentRegistry::Register<AccelerateBuild>("AccelerateBuild");
    ComponentRegistry::Register<DeactiveBuilding>("DeactiveBuilding");
    ComponentRegistry::Register<Crafting>("Crafting");
    ComponentRegistry::Register<Modification>("Modification");
    ComponentRegistry::Register<Storage>("Storage");
    ComponentRegistry::Register<InteractiveButtonsControl>("InteractiveButtonsControl");
    ComponentRegistry::Register<SearchWindow>("SearchWindow");
    ComponentRegistry::Register<ChooseResourcePanel>("ChooseResourcePanel");
    ComponentRegistry::Register<ContextWindowCaller>("ContextWindowCaller");
    ComponentRegistry::Register<ContextWindowInstantiate>("ContextWindowInstantiate");
    ComponentRegistry::Register<ContextWindowInstantiateDynamic>("ContextWindowInstantiateDynamic");
    ComponentRegistry::Register<ContextWindowMethods>("ContextWindowMethods");
    ComponentRegistry::Register<SpecialItemsPanel>("SpecialItemsPanel");
    ComponentRegistry::Register<SpecialItem>("SpecialItem");
    ComponentRegistry::Register<ControlCampObjectsLevel>("ControlCampObjectsLevel");
    ComponentRegistry::Register<LevelResourceInfo>("LevelResourceInfo");
    ComponentRegistry::Register<CampControl>("CampControl");
    // Declared in CampControl.h, though it serves the older world screen and not the camp.
    ComponentRegistry::Register<BuildTimerControl>("BuildTimerControl");
    // A level's used-up carried item leaves its storage slot, also in a run that never opened the camp.
    LevelHooks::hooks.carriedItemUsed = &Storage_::Equipment::DecItem;
}

#include "world/WorldComponents.h"

#include "platform/ComponentRegistry.h"
#include "platform/ProcessState.h"
#include "world/Attention.h"
#include "world/CampPoint.h"
#include "world/EnterLocation.h"
#include "world/EnterPanelActivator.h"
#include "world/EventLocationSheduler.h"
#include "world/EventPoint.h"
#include "world/EventScript.h"
#include "world/Final.h"
#include "world/FinalAppear.h"
#include "world/LevelUpPanel.h"
#include "world/MapData.h"
#include "world/ObjectWithAllMap.h"
#include "world/OpenMoreHeaps.h"
#include "world/RequirmentWindow.h"
#include "world/ShowWhenTaskStarted.h"
#include "world/Tasks.h"
#include "world/TasksWindowControl.h"
#include "world/TouchCase.h"
#include "world/UIBar.h"
#include "world/UIChoose.h"
#include "world/UITasks.h"

void RegisterWorldState() {
    using platform::ProcessState;
    using S = ProcessState::Scope;
    // A new game forgets the missions but not their model: the new game destroys it so that its
    // destroy-time save writes the fresh indices.
    ProcessState::Add("Tasks", &Tasks::Reset, S::Progress, &Tasks::NewGame);
    ProcessState::Add("Attention", &Attention::Reset, S::Progress);
    ProcessState::Add("MapData", &MapData::Reset, S::Progress);
    ProcessState::Add("TouchCase", &TouchCase::Reset, S::Process);
    ProcessState::Add("EnterLocation", &EnterLocation::Reset, S::Process);
    ProcessState::Add("TasksWindowControl", &TasksWindowControl::Reset, S::Process);
    ProcessState::Add("EventLocationSheduler", &EventLocationSheduler::Reset, S::Process);
}

void RegisterWorldComponents() {
    RegisterWorldState();
    using platform::ComponentRegistry;
    ComponentRegistry::Register<Tasks>("Tasks");
    ComponentRegistry::Register<Attention>("Attention");
    ComponentRegistry::Register<TasksWindowControl>("TasksWindowControl");
    ComponentRegistry::Register<EnterLocation>("EnterLocation");
    ComponentRegistry::Register<EnterPanelActivator>("EnterPanelActivator");
    ComponentRegistry::Register<MapData>("MapData");
    ComponentRegistry::Register<CampPoint>("CampPoint");
    ComponentRegistry::Register<EventPoint>("EventPoint");
    ComponentRegistry::Register<EventLocationSheduler>("EventLocationSheduler");
    ComponentRegistry::Register<UIBar>("UIBar");
    ComponentRegistry::Register<UITasks>("UITasks");
    ComponentRegistry::Register<UIChoose>("UIChoose");
    ComponentRegistry::Register<ShowWhenTaskStarted>("ShowWhenTaskStarted");
    ComponentRegistry::Register<FinalAppear>("FinalAppear");
    ComponentRegistry::Register<Final>("Final");
    ComponentRegistry::Register<LevelUpPanel>("LevelUpPanel");
    ComponentRegistry::Register<EventScript>("EventScript");
    ComponentRegistry::Register<TouchCase>("TouchCase");
    ComponentRegistry::Register<OpenMoreHeaps>("OpenMoreHeaps");
    ComponentRegistry::Register<RequirmentWindow>("RequirmentWindow");
    ComponentRegistry::Register<ObjectWithAllMap>("ObjectWithAllMap");
}

#include "world/WorldComponents.h"

#include "platform/ComponentRegistry.h"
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

void RegisterWorldComponents() {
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

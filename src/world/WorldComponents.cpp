/*
 * Ties the world map, the missions and their windows to the rest of the game.
 * RegisterWorldComponents is the way in: it hands the reset functions of the world's statics to
 * ProcessState, enters the component types under their scene names, and last fills the hook tables
 * through which the level, the camp and the mission marker reach missions and map. The hooks
 * capture nothing; each reads the statics of Tasks, MapData or EnterLocation at the moment it is
 * called. A mission list that is replaced later is therefore picked up without connecting anything
 * again.
 */
#include "world/WorldComponents.h"

#include "camp/MissionReports.h"
#include "level/LevelHooks.h"
#include "platform/ComponentRegistry.h"
#include "platform/PlayerPrefs.h"
#include "platform/ProcessState.h"
#include "platform/SceneManager.h"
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

namespace {

// The level and the camp report to the missions and the map through these; the mission marker
// asks the missions through its own.
void FillLowerHooks() {
    auto& level = LevelHooks::hooks;
    level.episode = [] { return Tasks::CurrentEpisode; };
    // The handler borrows the list through a bare pointer, which is null while no list is loaded.
    // The pointer holds only as long as the shared owner does, so a handler must not keep it after
    // the call. The camp's hooks below pass the list the same way.
    level.playedOnLocation = [](const std::string& name) {
        Tasks::HandlePlayOnLocation(Tasks::CurrentMissionsList.get(), name);
    };
    // The count is stored last, so that the save holds OpenedLocations as the two calls before it
    // leave it.
    level.firstLevelWon = [] {
        MapData::CheckAndAddFindLocation();
        MapData::OpenNextLocation();
        platform::PlayerPrefs::SetInt(MapData::OpenedLocationsKey, MapData::OpenedLocations);
    };
    // A restart charges the price the entry panel asked; a level no panel opened (one started
    // straight from the command line) charges its own.
    level.entryCost = [] {
        // Zero or less counts as no panel price, and the row of the active scene decides. A Cost
        // of 5 gives 5; a Cost of 0 in a scene whose row says 3 gives 3; a scene with no row is
        // free.
        if (EnterLocation::Cost > 0) return EnterLocation::Cost;
        const EnterLocation::Row* row = EnterLocation::FindRow(platform::SceneManager::ActiveSceneName());
        return row ? row->cost : 0;
    };

    using B = MissionReports::Building;
    using Kind = MissionReports::Kind;
    auto& camp = MissionReports::hooks;
    // The start and the end of a job are reported apart, because a mission goal may ask for either
    // one.
    camp.buildStarted = [](B b, const std::string& name) {
        Tasks::HandleStartBuild(Tasks::CurrentMissionsList.get(), b, name);
    };
    camp.built = [](B b, const std::string& name) { Tasks::HandleBuild(Tasks::CurrentMissionsList.get(), b, name); };
    camp.upgradeStarted = [](B b) { Tasks::HandleStartModify(Tasks::CurrentMissionsList.get(), b); };
    camp.upgraded = [](B b) { Tasks::HandleModify(Tasks::CurrentMissionsList.get(), b); };
    // Kind and count change places on the way: the hook takes the kind first, the handler the
    // count.
    camp.craftStarted = [](Kind kind, int count, const std::string& name) {
        Tasks::HandleStartCraftItem(Tasks::CurrentMissionsList.get(), count, kind, name);
    };
    camp.crafted = [](Kind kind, int count, const std::string& name) {
        Tasks::HandleCraftItem(Tasks::CurrentMissionsList.get(), count, kind, name);
    };
    // An empty list still counts as having missions; only a null one does not.
    camp.hasMissions = [] { return Tasks::CurrentMissionsList != nullptr; };
    camp.buildMissionOpen = [](std::string_view key) {
        if (!Tasks::CurrentMissionsList) return false;
        // Only the name and isBuilded decide, not the mission's Type. A built mission of that name
        // is passed over and the search goes on to the next.
        for (const auto& m : *Tasks::CurrentMissionsList)
            if (m.Name == key && !m.isBuilded) return true;
        return false;
    };
    camp.current = []() -> std::optional<MissionReports::CurrentMission> {
        const Tasks::MissionStruct* m = Tasks::Current();
        if (!m) return std::nullopt;
        // Running and completed missions both give true, so the camp cannot tell one from the
        // other here.
        return MissionReports::CurrentMission{m->Name, m->MissionInProcess || m->MissionComplete};
    };

    // The mission marker reads the mission model through a hook, so that the model, which lights
    // the marker, and the marker do not include each other.
    Attention::CurrentMissionComplete = [] { return Tasks::CurrentComplete(); };
}

}  // namespace

// A static added to one of these classes must also be put back in its Reset, or its value carries
// over into the next test of the process.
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
    // The string is the name scenes use for the component, so it must match them letter for
    // letter. Renaming the class alone changes no scene.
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
    // Plain assignment fills the tables, so a second registration replaces the hooks instead of
    // adding to them.
    FillLowerHooks();
}

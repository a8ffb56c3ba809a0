// MissionReports: what the camp tells the mission model (a build, an upgrade or a craft started or
// done) and the little it asks of it (the current mission, which build missions are still open).
// The world fills `hooks` at registration (RegisterWorldComponents); unfilled, a report is dropped
// with a log line and the camp behaves as in a game without missions.
#pragma once
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "camp/BuildingsState.h"
#include "survivor/PersonResources.h"

class MissionReports {
public:
    using Building = BuildingsState::BuildingsTimeParameters;
    using Kind = PersonResources::AvailibleResources;

    struct CurrentMission {
        std::string name;      // the mission's text key, e.g. "Tasks.Name.1"
        bool started = false;  // in process or complete
    };

    // Mission names are the active-language texts the mission model matches.
    struct Hooks {
        std::function<void(Building, const std::string&missionName)> buildStarted, built;
        std::function<void(Building)> upgradeStarted, upgraded;
        std::function<void(Kind, int count, const std::string&missionName)> craftStarted, crafted;
        std::function<bool()> hasMissions;
        std::function<bool(std::string_view missionKey)> buildMissionOpen;  // a mission of that key is not built
        std::function<std::optional<CurrentMission>()> current;
    };
    // Wiring, not state: no reset empties it.
    static Hooks hooks;

    static void BuildStarted(Building building, const std::string& missionName);
    static void Built(Building building, const std::string& missionName);
    static void UpgradeStarted(Building building);
    static void Upgraded(Building building);
    static void CraftStarted(Kind kind, int count, const std::string& missionName);
    static void Crafted(Kind kind, int count, const std::string& missionName);
    static bool HasMissions() { return hooks.hasMissions && hooks.hasMissions(); }
    static bool BuildMissionOpen(std::string_view missionKey) {
        return hooks.buildMissionOpen && hooks.buildMissionOpen(missionKey);
    }
    static std::optional<CurrentMission> Current() { return hooks.current ? hooks.current() : std::nullopt; }
};

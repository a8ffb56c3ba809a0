/*
 * Forwards each camp report to its hook when one is set and otherwise writes a log line. The hooks
 * are shared static state, and each is tested separately, so a partly filled set works.
 */
#include "camp/MissionReports.h"

#include "platform/Log.h"

MissionReports::Hooks MissionReports::hooks;

namespace {

void Dropped(const char* what) { platform::Log::Info(std::string("MissionReports: no mission model hears ") + what); }

}  // namespace

void MissionReports::BuildStarted(Building building, const std::string& missionName) {
    // The test is needed because calling an empty std::function throws. The return ends the method
    // here, so the log line is reached only when the hook is unset; the other reports follow the
    // same pattern.
    if (hooks.buildStarted) return hooks.buildStarted(building, missionName);
    Dropped("a build started");
}

void MissionReports::Built(Building building, const std::string& missionName) {
    if (hooks.built) return hooks.built(building, missionName);
    Dropped("a build done");
}

void MissionReports::UpgradeStarted(Building building) {
    if (hooks.upgradeStarted) return hooks.upgradeStarted(building);
    Dropped("an upgrade started");
}

void MissionReports::Upgraded(Building building) {
    if (hooks.upgraded) return hooks.upgraded(building);
    Dropped("an upgrade done");
}

void MissionReports::CraftStarted(Kind kind, int count, const std::string& missionName) {
    if (hooks.craftStarted) return hooks.craftStarted(kind, count, missionName);
    Dropped("a craft started");
}

void MissionReports::Crafted(Kind kind, int count, const std::string& missionName) {
    if (hooks.crafted) return hooks.crafted(kind, count, missionName);
    Dropped("a craft done");
}

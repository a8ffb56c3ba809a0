/*
 * Each report goes straight to the handler in the shared hooks table; when the slot is empty it
 * ends in an info line instead, so a level can run with no map or camp wired.
 */
#include "level/LevelHooks.h"

#include "platform/Log.h"

LevelHooks::Hooks LevelHooks::hooks;

void LevelHooks::PlayedOnLocation(const std::string& missionName) {
    if (hooks.playedOnLocation) return hooks.playedOnLocation(missionName);
    platform::Log::Info("LevelHooks: no mission model hears the play of \"" + missionName + "\"");
}

void LevelHooks::FirstLevelWon() {
    if (hooks.firstLevelWon) return hooks.firstLevelWon();
    platform::Log::Info("LevelHooks: no map hears the first level won");
}

void LevelHooks::CarriedItemUsed(Kind kind, int count) {
    if (hooks.carriedItemUsed) return hooks.carriedItemUsed(kind, count);
    platform::Log::Info("LevelHooks: no camp storage hears " + std::to_string(count) + " " +
                        std::string(PersonResources::Name(kind)) + " used");
}

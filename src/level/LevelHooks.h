// LevelHooks: what a level asks of the areas above it: the running episode and the missions a win
// reports to, the map's next location after the first level, the expedition's price a restart
// charges again, and the camp's storage slot of a carried item a level has used up.
// The world and the camp fill `hooks` at registration (RegisterWorldComponents,
// RegisterCampComponents); unfilled, a report is dropped with a log line, the episode reads 1 and
// the price 0.
#pragma once
#include <functional>
#include <string>

#include "survivor/PersonResources.h"

class LevelHooks {
public:
    using Kind = PersonResources::AvailibleResources;
    static constexpr int FirstEpisode = 1;

    struct Hooks {
        std::function<int()> episode;                                          // world
        std::function<void(const std::string& missionName)> playedOnLocation;  // world
        std::function<void()> firstLevelWon;                                   // world: the map opens on
        std::function<int()> entryCost;                                        // world
        std::function<void(Kind kind, int count)> carriedItemUsed;             // camp
    };
    // Wiring, not state: no reset empties it.
    static Hooks hooks;

    static int Episode() { return hooks.episode ? hooks.episode() : FirstEpisode; }
    // `missionName` is the active-language text of the mission's name.
    static void PlayedOnLocation(const std::string& missionName);
    static void FirstLevelWon();
    static int EntryCost() { return hooks.entryCost ? hooks.entryCost() : 0; }
    static void CarriedItemUsed(Kind kind, int count);
};

// BuildingsState: the building identifiers of the whole game. The current camp reports its builds
// and upgrades with BuildingsTimeParameters and the missions keep their build and upgrade goals in
// it; crafting maps its building recipes onto Buildings. The older camp's timers live here too.
#pragma once
#include <array>
#include <string>

class BuildingsState {
public:
    // Stored by number in the missions and named in their save keys: never renumber.
    enum class BuildingsTimeParameters : int {
        Fire = 0,
        Hut = 1,
        Palisade = 2,
        Raft = 3,
        Bonfire = 4,
        Canopy = 5,
        Abatis = 6,
        LargeCanopy = 7,
        LargeAbatis = 8,
        LargeBonfire = 9,
    };

    enum class Buildings : int { Fire = 0, Hut = 1, Palisade = 2, Raft = 3, Bonfire = 4, Canopy = 5, Abatis = 6 };

    static constexpr int IdentifierCount = 10;
    static constexpr int TimedCount = 4;  // only Fire, Hut, Palisade and Raft have build times
    // The tutorial steps during which the older camp's buildings stand still.
    static constexpr int FrozenFirstStep = 8, FrozenLastStep = 12;
    static constexpr const char* OutTimeKey = "BuildingsTimeParameters.OutTime";

    static std::array<float, TimedCount> BuildTimes;  // Fire 60, Hut 600, Palisade 900, Raft 1200
    static bool RememberBuild;

    static std::string NameOf(BuildingsTimeParameters id);

    static void LoadAllBuildingsParameters();
    static void SaveAllBuildingsParameters();
    static void ClearAllBuildingsParameters();
    static void SetBuilidngState(BuildingsTimeParameters id);
    static void SetBuilidngFinishState(BuildingsTimeParameters id);
    static bool GetBuilidngState(BuildingsTimeParameters id);
    static bool GetBuilidngFinishState(BuildingsTimeParameters id);
    static float GetBuilidngCurrentTime(BuildingsTimeParameters id);
    // One frame of game time on a building in progress; nothing while the tutorial holds it.
    static void AddSecond(BuildingsTimeParameters id);
    // A bonus of seconds (the rewarded video of the older camp); nothing unless in progress.
    static void AddTime(BuildingsTimeParameters id, float time);
    static void SaveOutDate();
    static void ClearOutDate();
    // Credits the time since the stored quit date to every building in progress.
    static void DeltaAsume();
    static void Reset();

private:
    static std::array<float, IdentifierCount> _BuildTimes;
    static std::array<bool, IdentifierCount> _isBuilding, _isFinish;
    static void Advance(BuildingsTimeParameters id, float seconds);
};


// RewardedPlacement: the table of rewarded-video placements 1 to 9: what a video of each placement
// is called in analytics and what the player receives when it has been watched to the end. Grants
// that belong to subsystems not linked into this one (the older camp's buildings, the level's
// backpack, goals and moves, the beach chests) go through hooks those subsystems fill when they
// start; an empty hook grants nothing. The player's own rewards (coma, stamina, crystals) go
// through PlayerAccount, which the survivor fills. Placement 9 (camp job speed-ups) has no reward
// of its own: the camp passes its speed-up to UnityAds::ShowAd, which runs it on completion. A
// grant never runs for a video that was not completed.
#pragma once
#include <functional>
#include <string_view>

class RewardedPlacement {
public:
    static constexpr int First = 1;
    static constexpr int Last = 9;
    // Placement 1 takes half an hour off the coma; placement 8 gives five more moves.
    static constexpr float ComaSpeedUpSeconds = 1800.0f;
    static constexpr int ExtraMoves = 5;
    static constexpr int Crystals = 10;
    static constexpr float BuildingSeconds = 300.0f;
    static constexpr int EnergyShareDivisor = 4;  // placement 2 pays a quarter of the maximum stamina

    struct Row {
        int index;
        std::string_view showContent;    // analytics name when the video starts
        std::string_view finishContent;  // analytics name when it completes
        bool eventsBeforeGrant;          // the finish events go out before the grant, else after
    };
    // nullptr outside 1..9.
    static const Row* Find(int index);

    // Filled by the subsystems that own the objects; each hook acts on the active scene and does
    // nothing when the scene has no such object.
    struct Hooks {
        std::function<void(int buildingKind, float seconds)> addBuildingTime;  // camp: BuildingsState.AddTime
        std::function<void()> bankBackpack;                 // level: UIBackPack.ExtractAllResources
        std::function<void()> bankGoals;                    // level: UIConditions.ExtractAllResources
        std::function<void()> extraChest;                   // beach: EventScript.PostAds
        std::function<void(int moves)> extraMoves;          // level: GameSystem.CalledPre, _move += moves
    };
    static Hooks hooks;

    // Applies the reward of `index` now; outside 1..9 nothing.
    static void Grant(int index);

    // Empties the beach's chest hook, which lives with its scene; the hooks filled at registration
    // are wiring and stay (tests).
    static void Reset();
};

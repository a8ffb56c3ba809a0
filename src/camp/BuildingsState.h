// BuildingsState: the building identifiers of the whole game. The current camp reports its builds
// and upgrades with BuildingsTimeParameters and the missions keep their build and upgrade goals in
// it; crafting maps its building recipes onto Buildings. The older camp's timers live here too.
#pragma once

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
};

// LevelSounds: the board's sounds on the controller's audio object: the match sound of a pass,
// chosen by the type of the last piece removed (each enemy its own, wood, everything else), and
// one-shot effect sounds of the specials. Silent while the player has the sounds off.
#pragma once
#include <string>

class GameSystem;

class LevelSounds {
public:
    // The pass's match sound, `times` plays restarting one source (the player hears one).
    static void PlayMatch(GameSystem& sys, int lastType, int times);
    static void PlayEffect(GameSystem& sys, const std::string& clip);
};

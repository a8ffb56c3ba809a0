// BoardBoosts: what strikes the survivor and what the survivor strikes back with on the board:
// the enemy strike a match pass sends to the first over condition's object, and the armed lance
// or torch used on an enemy piece (spent through the controller's Apply hook).
#pragma once
#include "platform/Vector.h"

class GameSystem;

class BoardBoosts {
public:
    // A pass that removed `removed` pieces, the last of type `lastType`: an enemy last strikes
    // with every piece beyond two.
    static void Strike(GameSystem& sys, int removed, int lastType);
    // The armed boost on the piece under a world point, when it is an enemy.
    static void Use(GameSystem& sys, platform::Vector2 worldPoint);
    // Closes the scene's boost tutorial, when there is one.
    static void CloseTutorial();
};

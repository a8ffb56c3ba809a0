// FirstPlayGuide: the first play's guidance around the board: the tutorial text and panel shown
// until a piece first moves, and the level's description window, shown once (its key stored)
// as soon as the board is full after the first move. It stores nothing else.
#pragma once
#include "platform/Object.h"
#include "platform/Routine.h"

class GameSystem;

class FirstPlayGuide {
public:
    // At the controller's set-up: the text and panel, while the first play's tutorial is on.
    static void Open(GameSystem& sys);
    // A swap moved a piece: the text and panel go, and the description wait begins.
    static void PieceMoved(GameSystem& sys);

private:
    // Every DescriptionPeriod of game time until the description has been shown.
    static platform::Routine WaitForDescription(platform::Ref<GameSystem> self);
};

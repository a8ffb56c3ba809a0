// LevelWindows: the level's windows over the board: their objects found by path once the scene
// stands, shown and hidden, and the end checks that open them (the win window, the out-of-moves
// offer, the loss panels), following the rules of EndFlow. It decides nothing itself about when a
// level is won or lost.
#pragma once
#include "platform/Object.h"

namespace platform {
class GameObject;
}
class GameSystem;

class LevelWindows {
public:
    static bool Shown(const platform::Ref<platform::GameObject>& o);
    // Each window field's path: below the controller first, then from a scene root.
    static void Resolve(GameSystem& sys);

    // A win, out-of-moves or loss window of the controller, or a level panel, is open.
    static bool AnyOpen(const GameSystem* sys);
    // One tick's win check, loss check, and the loss windows kept hidden under a video.
    static void CheckWin(GameSystem& sys);
    static void CheckLoss(GameSystem& sys);
    static void HideLossDuringVideo(GameSystem& sys);
};

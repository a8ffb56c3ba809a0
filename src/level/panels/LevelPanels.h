// LevelPanels: which of the level's end-of-play windows (win, out-of-moves offer, loss) are on
// screen. The panels report themselves as they open and close; the controller reads it, so
// scripted play stops at a decided level.
#pragma once

class LevelPanels {
public:
    LevelPanels() = delete;

    static void Opened();
    static void Closed();
    // A win, out-of-moves or loss window is on screen.
    static bool AnyOpen() { return open_ > 0; }
    static void Reset();

private:
    static int open_;
};

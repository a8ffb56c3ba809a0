// LevelScriptCommands: the automation language's level commands. `swap X1 Y1 X2 Y2` drags one
// piece onto its neighbour, `autoplay N` plays up to N matching swaps, each through the real
// pointer path, and `dump board` prints the board. They only press and move the pointer: every
// rule stays the level's own. Swaps and autoplay return only on a settled board.
#pragma once
#include <string>
#include <vector>

namespace platform {
class ScriptDriver;
}
class GameSystem;

class LevelScriptCommands {
public:
    // Frames a command runs for the board to come to rest before it gives up (30 s at 60 fps).
    static constexpr int SettleFrameLimit = 1800;
    // Frames in a row the board must stay settled: a pass that has just landed may find a line.
    static constexpr int QuietFrames = 4;
    static constexpr int NoMoveWaitFrames = 30;

    static void Register();

    // Runs frames until the board is settled (full, still, no swap, line or missile pending) or
    // an end window is open; false on timeout or when the level closed meanwhile.
    static bool WaitForSettled(platform::ScriptDriver& driver);
    static std::string Swap(platform::ScriptDriver& driver, const std::vector<std::string>& args);
    static std::string Autoplay(platform::ScriptDriver& driver, const std::vector<std::string>& args);
    // The board of the open level, one line per row from the top, cells separated by one space:
    // a piece's template name, "." for a blank cell, "_" for an empty board cell, and "*" after
    // a piece that is moving. Tools outside the project read this form.
    static std::string DumpBoard(const GameSystem& g);
};

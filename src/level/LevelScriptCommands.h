// LevelScriptCommands: the automation language's level commands. `swap X1 Y1 X2 Y2` drags one
// piece onto its neighbour and `autoplay N` plays up to N matching swaps, each through the real
// pointer path once the board has settled. They only press and move the pointer: every rule
// stays the level's own.
#pragma once
#include <string>
#include <vector>

namespace platform {
class ScriptDriver;
}
class GameSystem;

class LevelScriptCommands {
public:
    // Game time a command waits for the board to come to rest before it gives up.
    static constexpr float SettleTimeout = 30.0f;

    static void Register();

    // Runs frames until the board stands full and still with no swap pending; false on timeout
    // or when the level closed meanwhile.
    static bool WaitForSettled(platform::ScriptDriver& driver);
    static std::string Swap(platform::ScriptDriver& driver, const std::vector<std::string>& args);
    static std::string Autoplay(platform::ScriptDriver& driver, const std::vector<std::string>& args);
};

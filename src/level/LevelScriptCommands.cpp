#include "level/LevelScriptCommands.h"

#include <cstdlib>

#include "level/Blocks.h"
#include "level/GameSystem.h"
#include "platform/Engine.h"
#include "platform/SceneManager.h"
#include "platform/ScriptDriver.h"
#include "platform/world/Camera.h"

using namespace platform;

namespace {

bool ParseInt(const std::string& s, int& out) {
    char* end = nullptr;
    long v = std::strtol(s.c_str(), &end, 10);
    if (s.empty() || !end || *end != '\0') return false;
    out = int(v);
    return true;
}

bool Settled(GameSystem& g) { return g.CheckFieldStable() && g.IsSettled() && !g._touched; }

Vector2 ScreenOfCell(GameSystem& g, int x, int y) {
    Blocks* b = g.GetBlocks().At(x, y);
    Vector3 world = b ? b->gameObject().Position() : Vector3{};
    return Camera::WorldToScreen(world);
}

std::string NoLevel() {
    return "swap needs an open match-3 level; the scene \"" + SceneManager::ActiveSceneName() + "\" has none";
}

}  // namespace

void LevelScriptCommands::Register() {
    ScriptDriver::AddCommand("swap", &LevelScriptCommands::Swap);
    ScriptDriver::AddCommand("autoplay", &LevelScriptCommands::Autoplay);
}

bool LevelScriptCommands::WaitForSettled(ScriptDriver& driver) {
    Engine& e = Engine::Get();
    double until = e.time + SettleTimeout;
    // Two ticks in a row at rest: a pass that has just landed pieces may still find a line.
    int quietTicks = 0;
    while (e.time < until && !e.QuitRequested()) {
        GameSystem* g = GameSystem::instance;
        if (!g) return false;
        if (GameSystem::EndWindowOpen()) return true;
        quietTicks = Settled(*g) ? quietTicks + 1 : 0;
        if (quietTicks >= 4) return true;
        driver.Frames(1);
    }
    return false;
}

std::string LevelScriptCommands::Swap(ScriptDriver& driver, const std::vector<std::string>& args) {
    int x1, y1, x2, y2;
    if (args.size() != 4 || !ParseInt(args[0], x1) || !ParseInt(args[1], y1) || !ParseInt(args[2], x2) ||
        !ParseInt(args[3], y2))
        return "usage: swap X1 Y1 X2 Y2 (cells counted from the top-left, from 0)";
    if (!GameSystem::instance) return NoLevel();
    if (!WaitForSettled(driver)) return "the board did not come to rest";
    if (GameSystem::EndWindowOpen()) return "the level has ended: a win, loss or out-of-moves window is open";
    GameSystem& g = *GameSystem::instance;
    auto describe = [](int x, int y) { return "(" + std::to_string(x) + ", " + std::to_string(y) + ")"; };
    for (auto [x, y] : {std::pair{x1, y1}, std::pair{x2, y2}}) {
        if (!g.GetBlocks().Inside(x, y) || !g.IsBoardCell(x, y)) return "no board cell at " + describe(x, y);
        if (!g.GetBlocks().At(x, y)) return "no piece at " + describe(x, y);
    }
    if (std::abs(x1 - x2) + std::abs(y1 - y2) != 1) return describe(x1, y1) + " and " + describe(x2, y2) + " are not side neighbours";
    driver.DragBetween(ScreenOfCell(g, x1, y1), ScreenOfCell(g, x2, y2));
    if (!WaitForSettled(driver) && GameSystem::instance) return "the board did not come to rest after the swap";
    return "";
}

std::string LevelScriptCommands::Autoplay(ScriptDriver& driver, const std::vector<std::string>& args) {
    int n = 0;
    if (args.size() != 1 || !ParseInt(args[0], n) || n < 0) return "usage: autoplay N";
    if (!GameSystem::instance) return "autoplay needs an open match-3 level; the scene \"" + SceneManager::ActiveSceneName() + "\" has none";
    // Even `autoplay 0` waits for the board, so a script can start from a board at rest.
    if (n == 0 && !WaitForSettled(driver)) return "the board did not come to rest";
    for (int i = 0; i < n; ++i) {
        if (!WaitForSettled(driver)) return "the board did not come to rest";
        GameSystem* g = GameSystem::instance;
        if (!g || GameSystem::EndWindowOpen()) return "";
        Vector2 from, to;
        if (!g->FirstMatchingSwap(from, to)) {
            // A dead board reshuffles by itself; give it the time to do so once.
            driver.Frames(30);
            if (!WaitForSettled(driver) || !GameSystem::instance) return "the board did not come to rest";
            g = GameSystem::instance;
            if (GameSystem::EndWindowOpen()) return "";
            if (!g->FirstMatchingSwap(from, to)) return "no matching swap on the board";
        }
        driver.DragBetween(ScreenOfCell(*g, int(from.x), int(from.y)), ScreenOfCell(*g, int(to.x), int(to.y)));
    }
    // The last swap's cascade is left running, so a script can look at it; the next command
    // waits for the board anyway.
    return "";
}

#include "level/LevelScriptCommands.h"

#include <cstdlib>
#include <initializer_list>
#include <iostream>

#include "level/Blocks.h"
#include "level/GameSystem.h"
#include "platform/Engine.h"
#include "platform/SceneManager.h"
#include "platform/ScriptDriver.h"
#include "platform/Time.h"
#include "platform/ui/Button.h"
#include "platform/world/Camera.h"
#include "survivor/BleedOrPoisonPanel.h"
#include "survivor/ComaState.h"

using namespace platform;

namespace {

bool ParseInt(const std::string& s, int& out) {
    char* end = nullptr;
    long v = std::strtol(s.c_str(), &end, 10);
    if (s.empty() || !end || *end != '\0') return false;
    out = int(v);
    return true;
}

bool Settled(GameSystem& g) { return g.IsSettled() && !g._touched; }

Vector2 ScreenOfCell(GameSystem& g, int x, int y) {
    Blocks* b = g.GetBlocks().At(x, y);
    Vector3 world = b ? b->gameObject().Position() : Vector3{};
    return Camera::WorldToScreen(world);
}

std::string NoLevel(const char* command) {
    return std::string(command) + " needs an open match-3 level; the scene \"" + SceneManager::ActiveSceneName() +
           "\" has none";
}

// The level's own read-and-go-on windows. The goal explained after the first line covers the
// board, so `autoplay` reads it and goes on as a player would; at the backpack tip it stops, as
// at an end window, for a session to look at it; `play-to-win` reads both and plays on.
const char* const GoalWindowOk = "Canvas/Panels/Guide/Description/Ok";
const char* const BackpackTipOk = "Canvas/HUD/LevelHUD/BackpackTip/Card/Ok";
constexpr int ReadOnFrames = 10;
// Swaps in a row the board may refuse (nothing moves, no move is spent) before autoplay gives up.
constexpr int RefusedSwapLimit = 3;

bool Shown(const char* path) {
    GameObject* o = ScriptDriver::ObjectAtPath(path);
    return o && o->activeInHierarchy();
}

// Taps the button of each of these windows that is open; true when one was.
bool CloseReadOnWindows(ScriptDriver& driver, std::initializer_list<const char*> buttons) {
    bool closed = false;
    for (const char* button : buttons)
        if (Shown(button)) {
            driver.TapAt(ScriptDriver::ScreenCentre(ScriptDriver::ObjectAtPath(button)));
            driver.Frames(ReadOnFrames);
            closed = true;
        }
    return closed;
}

// The explanation of a bleeding or poisoning bite covers the board until its button is pressed
// (the first one also pauses the game); the automation presses it as a player would.
void CloseInformationPanel(ScriptDriver& driver) {
    for (auto* panel : FindObjectsOfType<BleedOrPoisonPanel>()) {
        if (!panel->gameObject().activeInHierarchy()) continue;
        Button* ok = nullptr;
        for (auto* b : panel->gameObject().GetComponentsInChildren<Button>(false))
            if (b->gameObject().activeInHierarchy() && b->interactable()) ok = b;
        if (ok && Time::TimeScale() != 0) {
            driver.TapAt(ScriptDriver::ScreenCentre(&ok->gameObject()));
            if (!panel->gameObject().activeInHierarchy()) continue;
        }
        if (panel->gameObject().activeInHierarchy()) panel->Close();
    }
}

// `play-to-win TRIES`: plays the open level to a win as a persistent player would, through the
// level's own windows: first legal swaps; out of moves, five more moves for a video; after a loss
// the Retry button, at most TRIES plays in all. It stops with the win window open.
constexpr int PlayToWinSwapsPerRound = 200;
constexpr int PanelFrames = 60;
constexpr const char* WinWindow = "Canvas/Panels/EndWindow";
constexpr const char* MoreMovesVideo = "Canvas/Panels/DeathWindow/Card/Offer/Video";
constexpr const char* MoreMovesDecline = "Canvas/Panels/DeathWindow/Card/Offer/Decline";
const char* const RetryButtons[] = {"Canvas/Panels/DeathWindow/Card/Death/Keep/Retry/Button",
                                    "Canvas/Panels/PostEndWindow/Card/Keep/Retry/Button"};
const char* const NoStaminaPanels[] = {"Canvas/Panels/DeathWindow/Card/Death/Keep/NoStamina",
                                       "Canvas/Panels/PostEndWindow/Card/Keep/NoStamina"};

std::string PlayToWin(ScriptDriver& driver, const std::vector<std::string>& args) {
    int tries = 0;
    if (args.size() != 1 || !ParseInt(args[0], tries) || tries < 1) return "usage: play-to-win TRIES";
    if (!GameSystem::instance) return NoLevel("play-to-win");
    const std::string level = SceneManager::ActiveSceneName();
    int played = 1;
    bool videoTaken = false;
    // Each round ends on a window; a retry or five more moves starts the next one.
    for (int round = 0; round < tries * 3; ++round) {
        if (!GameSystem::instance) return "the level \"" + level + "\" closed during play";
        for (int swap = 0; swap < PlayToWinSwapsPerRound && !GameSystem::EndWindowOpen(); ++swap) {
            CloseReadOnWindows(driver, {BackpackTipOk});
            std::string failure = LevelScriptCommands::Autoplay(driver, {"1"});
            if (!failure.empty()) return failure;
            if (!GameSystem::instance) return "the level \"" + level + "\" closed during play";
        }
        driver.Frames(PanelFrames);
        if (Shown(WinWindow)) return "";
        if (Shown(MoreMovesVideo) && !videoTaken) {
            videoTaken = true;
            std::string video =
                std::string("ads ready\ntap ") + MoreMovesVideo + "\nframes 70\nwait 5\nads finish\nframes 30\n";
            if (driver.RunText(video, "play-to-win") != 0) return "the five-more-moves video did not play";
            continue;
        }
        if (Shown(MoreMovesDecline)) {
            driver.RunText(std::string("tap ") + MoreMovesDecline + "\n", "play-to-win");
            driver.Frames(PanelFrames);
        }
        for (const char* panel : NoStaminaPanels)
            if (Shown(panel)) return "lost " + std::to_string(played) + " time(s) and no stamina is left to retry";
        const char* retry = nullptr;
        for (const char* button : RetryButtons)
            if (Shown(button)) retry = button;
        if (!retry && ComaState::IsComa)
            return "lost " + std::to_string(played) + " time(s) and the survivor is in a coma: no retry";
        if (!retry) return "the level ended without a win, a video offer or a Retry button";
        if (played >= tries) return "no win in " + std::to_string(tries) + " plays";
        // A Retry the level refuses (the survivor in a coma, too little stamina) starts no play.
        auto* retryButton = ScriptDriver::ObjectAtPath(retry)->GetComponent<Button>();
        if (retryButton && !retryButton->interactable())
            return "lost " + std::to_string(played) + " time(s) and Retry is refused";
        GameSystem* before = GameSystem::instance.get();
        if (driver.RunText(std::string("tap ") + retry + "\n", "play-to-win") != 0) return "Retry could not be pressed";
        driver.Frames(PanelFrames);
        if (GameSystem::instance.get() == before && GameSystem::EndWindowOpen())
            return "lost " + std::to_string(played) + " time(s) and Retry is refused" +
                   (ComaState::IsComa ? " (the survivor is in a coma)" : "");
        ++played;
        videoTaken = false;
    }
    return "no win in " + std::to_string(tries) + " plays";
}

// `first-swap`: prints where the first legal swap's two pieces stand on the screen (design pixels,
// y up), for a check that drags them through the window.
std::string FirstSwap(ScriptDriver& driver, const std::vector<std::string>& args) {
    if (!args.empty()) return "usage: first-swap";
    if (!GameSystem::instance) return NoLevel("first-swap");
    if (!LevelScriptCommands::WaitForSettled(driver)) return "the board did not come to rest";
    Vector2 from, to;
    // A guided first board frees its pieces when its animation ends.
    for (int waited = 0; !GameSystem::instance->FirstMatchingSwap(from, to);
         waited += LevelScriptCommands::NoMoveWaitFrames) {
        if (waited >= LevelScriptCommands::SettleFrameLimit) return "no matching swap on the board";
        driver.Frames(LevelScriptCommands::NoMoveWaitFrames);
        if (!GameSystem::instance) return "the level closed";
    }
    GameSystem& g = *GameSystem::instance;
    Vector2 a = ScreenOfCell(g, int(from.x), int(from.y)), b = ScreenOfCell(g, int(to.x), int(to.y));
    std::cout << "where-swap " << a.x << " " << a.y << " " << b.x << " " << b.y << std::endl;
    return "";
}

}  // namespace

void LevelScriptCommands::Register() {
    ScriptDriver::AddCommand("swap", &LevelScriptCommands::Swap);
    ScriptDriver::AddCommand("autoplay", &LevelScriptCommands::Autoplay);
    ScriptDriver::AddCommand("play-to-win", &PlayToWin);
    ScriptDriver::AddCommand("first-swap", &FirstSwap);
    ScriptDriver::AddCommand("dump", [](ScriptDriver&, const std::vector<std::string>& args) -> std::string {
        if (args.size() == 1 && args[0] == "tree") {
            std::cout << ScriptDriver::DumpTree() << std::flush;
            return "";
        }
        if (args.size() != 1 || args[0] != "board") return "usage: dump tree | dump board";
        if (!GameSystem::instance) return NoLevel("dump board");
        std::cout << DumpBoard(*GameSystem::instance) << std::flush;
        return "";
    });
}

std::string LevelScriptCommands::DumpBoard(const GameSystem& g) {
    std::string out;
    for (int y = 0; y < g.maxY(); ++y) {
        for (int x = 0; x < g.maxX(); ++x) {
            if (x > 0) out += ' ';
            if (!g.IsBoardCell(x, y)) {
                out += '.';
                continue;
            }
            Blocks* b = const_cast<GameSystem&>(g).GetBlocks().At(x, y);
            if (!b) {
                out += '_';
                continue;
            }
            std::string name = b->gameObject().name();
            const std::string clone = "(Clone)";
            if (name.size() >= clone.size() && name.compare(name.size() - clone.size(), clone.size(), clone) == 0)
                name.erase(name.size() - clone.size());
            out += name;
            if (b->isAnimation()) out += '*';
        }
        out += '\n';
    }
    return out;
}

bool LevelScriptCommands::WaitForSettled(ScriptDriver& driver) {
    Engine& e = Engine::Get();
    int quiet = 0;
    for (int frame = 0; frame < SettleFrameLimit && !e.QuitRequested(); ++frame) {
        GameSystem* g = GameSystem::instance.get();
        if (!g) return false;
        CloseInformationPanel(driver);
        quiet = Settled(*g) ? quiet + 1 : 0;
        if (quiet >= QuietFrames) return true;
        // An end window opens only on a settled board; once it is up nothing more will land.
        if (GameSystem::EndWindowOpen() && quiet > 0) return true;
        driver.Frames(1);
    }
    return false;
}

std::string LevelScriptCommands::Swap(ScriptDriver& driver, const std::vector<std::string>& args) {
    int x1, y1, x2, y2;
    if (args.size() != 4 || !ParseInt(args[0], x1) || !ParseInt(args[1], y1) || !ParseInt(args[2], x2) ||
        !ParseInt(args[3], y2))
        return "usage: swap X1 Y1 X2 Y2 (cells counted from the top-left, from 0)";
    if (!GameSystem::instance) return NoLevel("swap");
    if (!WaitForSettled(driver)) return "the board did not come to rest";
    if (GameSystem::EndWindowOpen()) return "the level has ended: a win, loss or out-of-moves window is open";
    GameSystem& g = *GameSystem::instance;
    auto describe = [](int x, int y) { return "(" + std::to_string(x) + ", " + std::to_string(y) + ")"; };
    for (auto [x, y] : {std::pair{x1, y1}, std::pair{x2, y2}}) {
        if (!g.GetBlocks().Inside(x, y) || !g.IsBoardCell(x, y)) return "no board cell at " + describe(x, y);
        if (!g.GetBlocks().At(x, y)) return "no piece at " + describe(x, y);
    }
    if (std::abs(x1 - x2) + std::abs(y1 - y2) != 1)
        return describe(x1, y1) + " and " + describe(x2, y2) + " are not side neighbours";
    driver.DragBetween(ScreenOfCell(g, x1, y1), ScreenOfCell(g, x2, y2));
    if (!WaitForSettled(driver) && GameSystem::instance) return "the board did not come to rest after the swap";
    return "";
}

std::string LevelScriptCommands::Autoplay(ScriptDriver& driver, const std::vector<std::string>& args) {
    int n = 0;
    if (args.size() != 1 || !ParseInt(args[0], n) || n < 0) return "usage: autoplay N";
    if (!GameSystem::instance) return NoLevel("autoplay");
    int refused = 0;
    bool settled = false;  // the last swap's own wait already saw the board at rest
    for (int i = 0; i < n; ++i) {
        if (!settled && !WaitForSettled(driver)) return "the board did not come to rest";
        settled = false;
        if (CloseReadOnWindows(driver, {GoalWindowOk}) && !WaitForSettled(driver))
            return "the board did not come to rest";
        GameSystem* g = GameSystem::instance.get();
        // The backpack tip stops a run like an end window: a session reads it (play-to-win taps it).
        if (!g || GameSystem::EndWindowOpen() || Shown(BackpackTipOk)) return "";
        Vector2 from, to;
        // A dead board reshuffles by itself, and a guided first board frees its pieces when its
        // animation ends: give either the time it takes.
        for (int waited = 0; !g->FirstMatchingSwap(from, to); waited += NoMoveWaitFrames) {
            if (waited >= SettleFrameLimit) return "no matching swap on the board";
            driver.Frames(NoMoveWaitFrames);
            if (!WaitForSettled(driver) || !GameSystem::instance) return "the board did not come to rest";
            g = GameSystem::instance.get();
            if (GameSystem::EndWindowOpen()) return "";
        }
        const std::string board = DumpBoard(*g);
        driver.DragBetween(ScreenOfCell(*g, int(from.x), int(from.y)), ScreenOfCell(*g, int(to.x), int(to.y)));
        // A board that takes no swap (something covers it) ends the run instead of spinning on.
        if (!WaitForSettled(driver)) return GameSystem::instance ? "the board did not come to rest" : "";
        settled = true;
        if (!GameSystem::instance || GameSystem::EndWindowOpen() || Shown(BackpackTipOk)) return "";
        refused = DumpBoard(*GameSystem::instance) == board ? refused + 1 : 0;
        if (refused >= RefusedSwapLimit)
            return "the board took none of " + std::to_string(RefusedSwapLimit) + " swaps in a row (the last (" +
                   std::to_string(int(from.x)) + ", " + std::to_string(int(from.y)) + ") to (" +
                   std::to_string(int(to.x)) + ", " + std::to_string(int(to.y)) + "))";
    }
    if (!settled && !WaitForSettled(driver) && GameSystem::instance) return "the board did not come to rest";
    return "";
}

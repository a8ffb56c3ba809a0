// An in-process player of one shipped level, for the designer's tools: it opens the level on a
// fixed seed from a fresh process state and plays the first legal swap through the engine's own
// pointer input until a window decides the play. On every settled board it checks the board's
// rules (no empty or moving cell, no rock moved) and, when asked, now and then tries a swap that
// makes no line to check that a refused swap costs no move.
#pragma once
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "BenchSupport.h"
#include "app/GameRegistry.h"
#include "level/Blocks.h"
#include "level/GameSystem.h"
#include "level/board/CellBoard.h"
#include "level/conditions/GameOverCondition_Move.h"
#include "level/conditions/GameOverCondition_Time.h"
#include "platform/Engine.h"
#include "platform/Input.h"
#include "platform/PlayerPrefs.h"
#include "platform/ProcessState.h"
#include "platform/ScriptDriver.h"
#include "platform/Time.h"
#include "platform/world/Camera.h"
#include "survivor/BleedOrPoisonPanel.h"
#include "survivor/PersonState.h"

class LevelPlayer {
public:
    static constexpr int SettleFrameLimit = 1800;
    static constexpr int QuietFrames = 4;
    static constexpr int SwapLimit = 200;
    static constexpr int RefusedEvery = 5;  // one swap in this many is a refused one, when asked
    // The first level's explanations, each closed by its button: the goal description after the
    // first swap, the backpack tip at its second unit.
    static constexpr const char* ExplanationButtons[] = {"Canvas/Panels/Guide/Description/Ok",
                                                         "Canvas/HUD/LevelHUD/BackpackTip/Card/Ok"};

    struct Play {
        bool won = false;
        bool decided = false;  // a window ended the play
        int movesLeft = -1;    // -1: the level has no move limit
        float secondsLeft = -1;
        int swaps = 0;
    };
    struct Faults {
        int boards = 0;          // settled boards checked
        int emptyOrMoving = 0;   // boards with an empty or moving cell
        int rocksMoved = 0;      // rocks found away from their cell
        int refusedTried = 0;    // swaps that made no line
        int refusedCharged = 0;  // of those, ones that cost a move or left the pieces swapped
    };

    LevelPlayer(const std::string& level, uint64_t seed) : level_(level), engine_(Options(seed)) {
        FreshGameState();
        platform::Input::Reset();
        Open();
    }

    // Opens the level again for the next play, the survivor healed as the camp would heal them.
    void Restart() {
        PersonState::SetHealth(PersonState::MaxHealth);
        platform::Time::SetTimeScale(1);
        Open();
    }

    Play PlayOnce(bool tryRefused) {
        Play play;
        for (int attempt = 0; attempt < SwapLimit; ++attempt) {
            if (!WaitSettled()) break;
            GameSystem* g = GameSystem::instance.get();
            if (!g) break;
            if (GameSystem::EndWindowOpen()) {
                play.decided = true;
                break;
            }
            CheckBoard(*g);
            if (TapTip()) continue;
            platform::Vector2 from, to;
            if (tryRefused && attempt % RefusedEvery == RefusedEvery - 1 && RefusedSwap(*g, from, to)) {
                int before = MovesLeft(*g);
                Blocks* a = g->GetBlocks().At(int(from.x), int(from.y));
                Blocks* b = g->GetBlocks().At(int(to.x), int(to.y));
                Drag(*g, from, to);
                if (!WaitSettled()) break;
                ++faults.refusedTried;
                g = GameSystem::instance.get();
                if (!g) break;
                if (MovesLeft(*g) != before || g->GetBlocks().At(int(from.x), int(from.y)) != a ||
                    g->GetBlocks().At(int(to.x), int(to.y)) != b)
                    ++faults.refusedCharged;
                continue;
            }
            if (!g->FirstMatchingSwap(from, to)) {
                // A dead board reshuffles by itself, a guided one frees its pieces: give it time.
                Frames(30);
                continue;
            }
            Drag(*g, from, to);
            ++play.swaps;
        }
        if (GameSystem* g = GameSystem::instance.get()) {
            play.decided = play.decided || GameSystem::EndWindowOpen();
            play.won = g->Called;
            play.movesLeft = MovesLeft(*g);
            play.secondsLeft = SecondsLeft(*g);
        }
        return play;
    }

    Faults faults;

private:
    std::string level_;
    platform::Engine engine_;
    std::vector<std::pair<platform::Ref<Blocks>, int>> rocks_;  // each rock and its cell

    static platform::EngineOptions Options(uint64_t seed) {
        platform::EngineOptions o;
        o.seed = seed;
        o.hasSeed = true;
        return o;
    }

    void Frames(int n) {
        for (int i = 0; i < n; ++i) engine_.Frame();
    }

    void Open() {
        engine_.LoadSceneNow(level_);
        Frames(10);
        rocks_.clear();
        if (GameSystem* g = GameSystem::instance.get())
            for (int y = 0; y < g->maxY(); ++y)
                for (int x = 0; x < g->maxX(); ++x)
                    if (Blocks* b = g->GetBlocks().At(x, y); b && b->Immovable() && !b->_canMove)
                        rocks_.push_back({b, y * g->maxX() + x});
    }

    // The first explanation of bleeding or poison pauses the game; the player reads it and goes on.
    static void CloseInformationPanel() {
        if (platform::Time::TimeScale() != 0) return;
        for (auto* panel : platform::FindObjectsOfType<BleedOrPoisonPanel>())
            if (panel->gameObject().activeInHierarchy()) panel->Close();
    }

    bool WaitSettled() {
        int quiet = 0;
        for (int frame = 0; frame < SettleFrameLimit; ++frame) {
            GameSystem* g = GameSystem::instance.get();
            if (!g) return false;
            CloseInformationPanel();
            quiet = g->IsSettled() && !g->_touched ? quiet + 1 : 0;
            if (quiet >= QuietFrames) return true;
            if (GameSystem::EndWindowOpen() && quiet > 0) return true;
            engine_.Frame();
        }
        return false;
    }

    // An explanation may come up at any swap: the player reads it and taps its button.
    bool TapTip() {
        for (const char* path : ExplanationButtons) {
            platform::GameObject* ok = platform::ScriptDriver::ObjectAtPath(path);
            if (!ok || !ok->activeInHierarchy()) continue;
            platform::Vector2 at = platform::ScriptDriver::ScreenCentre(ok);
            platform::Input::PushPointer(platform::PointerEvent::Type::Down, at);
            Frames(1);
            platform::Input::PushPointer(platform::PointerEvent::Type::Up, at);
            Frames(10);
            return true;
        }
        return false;
    }

    static platform::Vector2 ScreenOf(GameSystem& g, platform::Vector2 cell) {
        Blocks* b = g.GetBlocks().At(int(cell.x), int(cell.y));
        return platform::Camera::WorldToScreen(b ? b->gameObject().Position() : platform::Vector3{});
    }

    // A finger's swipe: press, two motions, release, a frame apart.
    void Drag(GameSystem& g, platform::Vector2 from, platform::Vector2 to) {
        platform::Vector2 a = ScreenOf(g, from), b = ScreenOf(g, to);
        platform::Input::PushPointer(platform::PointerEvent::Type::Down, a);
        Frames(1);
        platform::Input::PushPointer(platform::PointerEvent::Type::Move, platform::Vector2::Lerp(a, b, 0.5f));
        Frames(1);
        platform::Input::PushPointer(platform::PointerEvent::Type::Move, b);
        Frames(1);
        platform::Input::PushPointer(platform::PointerEvent::Type::Up, b);
        Frames(2);
    }

    // The board's pieces as codes, to find a swap of two movable plain pieces that makes no line.
    static bool RefusedSwap(GameSystem& g, platform::Vector2& from, platform::Vector2& to) {
        CellBoard cells(g.maxX(), g.maxY(), {});
        for (int y = 0; y < g.maxY(); ++y)
            for (int x = 0; x < g.maxX(); ++x)
                if (Blocks* b = g.GetBlocks().At(x, y))
                    cells.Put(x, y, b->type(), b->UseType() == Blocks::USETYPE::MATCH3, b->_canMove);
        for (int y = 0; y < g.maxY(); ++y)
            for (int x = 0; x + 1 < g.maxX(); ++x) {
                Blocks* a = g.GetBlocks().At(x, y);
                Blocks* b = g.GetBlocks().At(x + 1, y);
                if (!a || !b || a->UseType() != Blocks::USETYPE::MATCH3 || b->UseType() != Blocks::USETYPE::MATCH3 ||
                    !a->_canMove || !b->_canMove || a->type() == b->type())
                    continue;
                cells.Exchange(cells.Index(x, y), cells.Index(x + 1, y));
                bool line = cells.AnyLine();
                cells.Exchange(cells.Index(x, y), cells.Index(x + 1, y));
                if (!line) {
                    from = {float(x), float(y)};
                    to = {float(x + 1), float(y)};
                    return true;
                }
            }
        return false;
    }

    void CheckBoard(GameSystem& g) {
        ++faults.boards;
        bool bad = false;
        for (int y = 0; y < g.maxY(); ++y)
            for (int x = 0; x < g.maxX(); ++x) {
                if (!g.IsBoardCell(x, y)) continue;
                Blocks* b = g.GetBlocks().At(x, y);
                if (!b || b->isAnimation()) bad = true;
            }
        if (bad) ++faults.emptyOrMoving;
        for (auto& [rock, cell] : rocks_)
            if (Blocks* r = rock.get();
                r && !r->IsDestroying() && g.GetBlocks().At(cell % g.maxX(), cell / g.maxX()) != r)
                ++faults.rocksMoved;
    }

    static int MovesLeft(GameSystem& g) {
        for (auto& c : g._overCondition)
            if (auto* m = dynamic_cast<GameOverCondition_Move*>(c.get())) return m->_move;
        return -1;
    }

    static float SecondsLeft(GameSystem& g) {
        for (auto& c : g._overCondition)
            if (auto* t = dynamic_cast<GameOverCondition_Time*>(c.get())) return t->_time;
        return -1;
    }
};

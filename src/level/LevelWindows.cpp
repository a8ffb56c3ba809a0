/*
 * The controller's window checks run here: Resolve fills its window fields, then the win and loss
 * checks gather its state into plain structs, let EndFlow decide, and carry out the answer by
 * showing or hiding windows. The controller keeps the called flags between checks, so an answer
 * given once feeds into the next. GameSystem's own methods at the end only forward to these
 * functions.
 */
#include "level/LevelWindows.h"

#include "level/GameSystem.h"
#include "level/LevelHooks.h"
#include "level/board/EndFlow.h"
#include "level/conditions/GameClearCondition.h"
#include "level/conditions/GameOverCondition.h"
#include "level/panels/LevelPanels.h"
#include "localization/Localizator.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/PlayerPrefs.h"
#include "platform/SceneManager.h"
#include "platform/ScriptDriver.h"

using namespace platform;

// Reads the object's own active flag, whereas AnyOpen also needs its parents to be active.
bool LevelWindows::Shown(const Ref<GameObject>& o) { return o && o->activeSelf(); }

void LevelWindows::Resolve(GameSystem& sys) {
    for (auto& w : sys.windowPaths_) {
        GameObject* o = sys.gameObject().Find(w.path);
        if (!o) o = ScriptDriver::ObjectAtPath(w.path);
        // A missing object only warns; its slot becomes null, and the checks here then treat that
        // window as not open.
        if (!o) Log::Warning("GameSystem: no object at \"" + w.path + "\"");
        *w.slot = o;
    }
    // The slots are filled once; with the list empty, a second call does nothing.
    sys.windowPaths_.clear();
}

bool LevelWindows::AnyOpen(const GameSystem* sys) {
    // Panels are counted apart from the controller, so an open one is reported even when `sys` is
    // null.
    if (LevelPanels::AnyOpen()) return true;
    if (!sys) return false;
    auto open = [](const Ref<GameObject>& o) { return o && o->activeInHierarchy(); };
    return open(sys->EndWindow) || open(sys->DeathWindow) || open(sys->PostEndWindow) || open(sys->DeathWindowForest);
}

void LevelWindows::CheckWin(GameSystem& sys) {
    EndFlow::WinState state;
    // One cleared condition is enough: with three in the list and only the second clear, anyClear
    // is true. Null entries are skipped.
    for (auto& c : sys._clearCondition)
        if (c && c->isClear()) state.anyClear = true;
    state.called = sys.Called;
    state.hasWindows = sys.EndWindow && sys.DeathWindow;
    state.deathUp = Shown(sys.DeathWindow);
    state.calledDeath = sys.CalledDeath;
    // The settled test is passed as a function, so it runs only if WinCheck asks for it.
    EndFlow::Win win = EndFlow::WinCheck(state, [&sys] { return sys.IsSettled(); });
    if (win == EndFlow::Win::No) return;
    // The win replaces an out-of-moves offer already on screen, which must go before the win
    // window is shown.
    if (win == EndFlow::Win::OpenOverTheOffer) GameSystem::HideWindow(sys.DeathWindow);
    GameSystem::HideWindow(sys.PostEndWindow);
    EndFlow::WinReport report = EndFlow::WinReports(SceneManager::ActiveSceneName(), LevelHooks::Episode());
    for (const std::string& key : report.missions) LevelHooks::PlayedOnLocation(Localizator::GetTextValue(key));
    for (const auto& [key, value] : report.flags) PlayerPrefs::SetInt(key, value);
    GameSystem::ShowWindow(sys.EndWindow);
    // The next check receives this as state.called, which tells EndFlow that the win was already
    // handled.
    sys.Called = true;
}

void LevelWindows::CheckLoss(GameSystem& sys) {
    std::vector<EndFlow::Condition> conditions;
    conditions.reserve(sys._overCondition.size());
    for (auto& c : sys._overCondition) {
        if (!c) continue;
        EndFlow::Over kind = EndFlow::Over::Move;
        switch (c->overType()) {
            case GameOverCondition::OverType::HEALTH:
                kind = EndFlow::Over::Health;
                break;
            case GameOverCondition::OverType::DAMAGE:
                kind = EndFlow::Over::Damage;
                break;
            case GameOverCondition::OverType::MOVE:
                kind = EndFlow::Over::Move;
                break;
            case GameOverCondition::OverType::TIME:
                kind = EndFlow::Over::Time;
                break;
        }
        conditions.push_back({kind, c->isOver()});
    }
    EndFlow::LossState state;
    state.video = GameSystem::RewardedVideoOnScreen();
    state.deathUp = Shown(sys.DeathWindow);
    state.postUp = Shown(sys.PostEndWindow);
    state.calledPre = GameSystem::CalledPre;
    state.calledDeath = sys.CalledDeath;
    state.forest = SceneManager::ActiveSceneName() == "Forest" && sys.DeathWindowForest;
    EndFlow::LossWindows w = EndFlow::Loss(conditions, state, [&sys] { return sys.IsSettled(); });
    sys.CalledDeath = w.calledDeath;
    // Showing takes precedence over hiding, for each window separately: with showDeath and hide
    // both set and showPost unset, DeathWindow is shown and PostEndWindow hidden.
    if (w.showDeath)
        GameSystem::ShowWindow(sys.DeathWindow);
    else if (w.hide)
        GameSystem::HideWindow(sys.DeathWindow);
    if (w.showPost)
        GameSystem::ShowWindow(sys.PostEndWindow);
    else if (w.hide)
        GameSystem::HideWindow(sys.PostEndWindow);
    if (w.showForest) GameSystem::ShowWindow(sys.DeathWindowForest);
}

void LevelWindows::HideLossDuringVideo(GameSystem& sys) {
    if (!GameSystem::RewardedVideoOnScreen()) return;
    GameSystem::HideWindow(sys.DeathWindow);
    GameSystem::HideWindow(sys.PostEndWindow);
}

bool GameSystem::EndWindowOpen() { return LevelWindows::AnyOpen(instance.get()); }

void GameSystem::ResolveWindows() { LevelWindows::Resolve(*this); }

void GameSystem::CheckWin() { LevelWindows::CheckWin(*this); }

void GameSystem::CheckLoss() { LevelWindows::CheckLoss(*this); }

void GameSystem::HideLossWindowsDuringVideo() { LevelWindows::HideLossDuringVideo(*this); }

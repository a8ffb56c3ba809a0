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

bool LevelWindows::Shown(const Ref<GameObject>& o) { return o && o->activeSelf(); }

void LevelWindows::Show(const Ref<GameObject>& o) {
    if (o && !o->activeSelf()) o->SetActive(true);
}

void LevelWindows::Hide(const Ref<GameObject>& o) {
    if (o && o->activeSelf()) o->SetActive(false);
}

void LevelWindows::Remember(Ref<GameObject>* slot, std::string path) { paths_.push_back({slot, std::move(path)}); }

void LevelWindows::Resolve(GameObject& from) {
    for (auto& w : paths_) {
        GameObject* o = from.Find(w.path);
        if (!o) o = ScriptDriver::ObjectAtPath(w.path);
        if (!o) Log::Warning("GameSystem: no object at \"" + w.path + "\"");
        *w.slot = o;
    }
    paths_.clear();
}

bool LevelWindows::AnyOpen(const GameSystem* sys) {
    if (LevelPanels::AnyOpen()) return true;
    if (!sys) return false;
    auto open = [](const Ref<GameObject>& o) { return o && o->activeInHierarchy(); };
    return open(sys->EndWindow) || open(sys->DeathWindow) || open(sys->PostEndWindow) || open(sys->DeathWindowForest);
}

void LevelWindows::CheckWin(GameSystem& sys) {
    EndFlow::WinState state;
    for (auto& c : sys._clearCondition)
        if (c && c->isClear()) state.anyClear = true;
    state.called = sys.Called;
    state.hasWindows = sys.EndWindow && sys.DeathWindow;
    state.deathUp = Shown(sys.DeathWindow);
    state.calledDeath = sys.CalledDeath;
    EndFlow::Win win = EndFlow::WinCheck(state, [&sys] { return sys.IsSettled(); });
    if (win == EndFlow::Win::No) return;
    if (win == EndFlow::Win::OpenOverTheOffer) Hide(sys.DeathWindow);
    Hide(sys.PostEndWindow);
    EndFlow::WinReport report = EndFlow::WinReports(SceneManager::ActiveSceneName(), LevelHooks::Episode());
    for (const std::string& key : report.missions) LevelHooks::PlayedOnLocation(Localizator::GetTextValue(key));
    for (const auto& [key, value] : report.flags) PlayerPrefs::SetInt(key, value);
    Show(sys.EndWindow);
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
    if (w.showDeath)
        Show(sys.DeathWindow);
    else if (w.hide)
        Hide(sys.DeathWindow);
    if (w.showPost)
        Show(sys.PostEndWindow);
    else if (w.hide)
        Hide(sys.PostEndWindow);
    if (w.showForest) Show(sys.DeathWindowForest);
}

void LevelWindows::HideLossDuringVideo(GameSystem& sys) {
    if (!GameSystem::RewardedVideoOnScreen()) return;
    Hide(sys.DeathWindow);
    Hide(sys.PostEndWindow);
}

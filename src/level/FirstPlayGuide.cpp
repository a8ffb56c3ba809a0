/*
 * Drives the first play's windows from two moments that GameSystem passes on, its set-up and a
 * swap that moved a piece. The swap hides the tutorial text and starts a polling coroutine on the
 * controller. That coroutine ends once the description has been shown, or when the controller or
 * the window is gone.
 */
#include "level/FirstPlayGuide.h"

#include "level/GameSystem.h"
#include "platform/GameObject.h"
#include "platform/PlayerPrefs.h"
#include "services/FirebaseSendAnalytics.h"

using namespace platform;

namespace {
const char* const TutorialPlayKey = "Tutorial.Play";
const char* const DescriptionKey = "Bush.Tutorial.Step.2";
}  // namespace

void FirstPlayGuide::Open(GameSystem& sys) {
    if (PlayerPrefs::GetInt(TutorialPlayKey, 0) != 0) return;
    GameSystem::ShowWindow(sys.TutorText);
    GameSystem::ShowWindow(sys.Panel);
    FirebaseSendAnalytics::SendProgressEvent("Main_TutorStep", 2);
}

void FirstPlayGuide::PieceMoved(GameSystem& sys) {
    GameSystem::HideWindow(sys.TutorText);
    GameSystem::HideWindow(sys.Panel);
    // Swaps keep coming while the wait runs; descriptionWaiting_ stops each of them from starting
    // another one.
    if (sys.descriptionWaiting_ || !sys.Description || sys.Description->activeSelf()) return;
    sys.descriptionWaiting_ = true;
    sys.StartCoroutine(WaitForDescription(&sys));
}

Routine FirstPlayGuide::WaitForDescription(Ref<GameSystem> self) {
    for (;;) {
        GameSystem* sys = self.get();
        if (!sys || !sys->Description || sys->Description->activeSelf()) break;
        co_await WaitForSeconds(GameSystem::DescriptionPeriod);
        // The controller may be destroyed during the wait, so its pointer is fetched again from
        // the Ref and not kept across co_await.
        sys = self.get();
        if (!sys || !sys->Description) break;
        if (PlayerPrefs::GetInt(DescriptionKey, 0) == 0 && sys->CheckFieldStable()) {
            sys->Description->SetActive(true);
            PlayerPrefs::SetInt(DescriptionKey, 1);
        }
        // Once the window has been seen in an earlier run there is nothing left to wait for.
        if (PlayerPrefs::GetInt(DescriptionKey, 0) == 1) break;
    }
    if (GameSystem* sys = self.get()) sys->descriptionWaiting_ = false;
}

void GameSystem::OpenGuide() { FirstPlayGuide::Open(*this); }

void GameSystem::GuidePieceMoved() { FirstPlayGuide::PieceMoved(*this); }

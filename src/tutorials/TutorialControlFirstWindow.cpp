/*
 * Chooses from the episode and the stored flags which camp windows to switch on when the component
 * awakes. Other episodes than the first two show nothing. AppearPoint and Next are also exposed by
 * name, so they can be called from outside this class's own code.
 */
#include "tutorials/TutorialControlFirstWindow.h"

#include "platform/Fields.h"
#include "platform/Log.h"
#include "platform/PlayerPrefs.h"
#include "tutorials/TutorialMission.h"

using platform::PlayerPrefs;

TutorialControlFirstWindow::TutorialControlFirstWindow() {
    Expose("AppearPoint", &TutorialControlFirstWindow::AppearPoint);
    Expose("Next", &TutorialControlFirstWindow::Next);
}

void TutorialControlFirstWindow::Deserialize(const platform::Fields& f) {
    f.Get("Credits", Credits);
    f.Get("CreditsEpisode2", CreditsEpisode2);
    f.Get("TutorialBush", TutorialBush);
    f.Get("FirstAppearWindow", FirstAppearWindow);
    f.Get("TasksTutorial", TasksTutorial);
}

void TutorialControlFirstWindow::Awake() {
    int episode = TutorialMission::Episode();
    if (episode == 1) {
        // The flag is written only in Next, so the welcome window comes back at each Awake until
        // the player has passed it.
        if (PlayerPrefs::GetInt(FirstWindowKey, 0) == 0)
            if (auto* w = FirstAppearWindow.get()) w->SetActive(true);
        // The flag is cleared only once the credits object has been found and switched on; with an
        // empty reference it stays 1 and the credits remain due.
        if (PlayerPrefs::GetInt(CreditsKey, 0) == 1)
            if (auto* c = Credits.get()) {
                c->SetActive(true);
                PlayerPrefs::SetInt(CreditsKey, 0);
            }
        AppearPoint();
    } else if (episode == 2 && PlayerPrefs::GetInt(CreditsEpisode2Key, 0) == 1) {
        if (auto* c = CreditsEpisode2.get()) {
            c->SetActive(true);
            PlayerPrefs::SetInt(CreditsEpisode2Key, 0);
        }
    }
}

void TutorialControlFirstWindow::AppearPoint() {
    if (TutorialMission::CurrentIs(FirstMission))
        if (auto* t = TasksTutorial.get()) t->SetActive(true);
}

void TutorialControlFirstWindow::Next() {
    // From here on Awake leaves the welcome window off, even if the bush tutorial's reference is
    // empty.
    PlayerPrefs::SetInt(FirstWindowKey, 1);
    platform::Log::Info("Activate Bush");
    if (auto* t = TutorialBush.get()) t->SetActive(true);
}

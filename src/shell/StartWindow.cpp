/*
 * Starts a new game, either straight from Appear or after the player confirms through YesBtn. Both
 * end in the static Yes, which needs no window object.
 */
#include "shell/StartWindow.h"

#include "platform/GameObject.h"
#include "platform/PlayerPrefs.h"
#include "platform/SceneManager.h"
#include "survivor/PersonState.h"

StartWindow::StartWindow() {
    Expose("Appear", &StartWindow::Appear);
    Expose("YesBtn", &StartWindow::YesBtn);
    Expose("Disappear", &StartWindow::Disappear);
}

void StartWindow::Appear() {
    if (platform::PlayerPrefs::GetInt(LoadAvailableKey, 0) == 1) {
        gameObject().SetActive(true);
        return;
    }
    Yes();
}

void StartWindow::YesBtn() { Yes(); }

void StartWindow::Disappear() { gameObject().SetActive(false); }

void StartWindow::Yes() {
    platform::PlayerPrefs::SetInt(LoadAvailableKey, 1);
    PersonState::SetDry(NewGameThirst);
    PersonState::SetHungry(NewGameHunger);
    PersonState::SetHealth(NewGameHealth);
    PersonState::SetEnergy(NewGameEnergy);
    // The save comes after the four setters and before the scene load, so the stored state already
    // holds the fresh vitals when the comics open.
    PersonState::SaveAllState();
    platform::SceneManager::LoadScene(ComicsScene);
}

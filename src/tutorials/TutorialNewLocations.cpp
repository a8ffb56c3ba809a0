/*
 * Shows a hint while its mission is current and hides it for good once Ok has stored the closed
 * flag. Both methods test that flag first, so later calls change nothing.
 */
#include "tutorials/TutorialNewLocations.h"

#include "platform/PlayerPrefs.h"
#include "tutorials/TutorialMission.h"

using platform::PlayerPrefs;

TutorialNewLocations::TutorialNewLocations() {
    Expose("Apppear", &TutorialNewLocations::Apppear);
    Expose("Ok", &TutorialNewLocations::Ok);
}

void TutorialNewLocations::Apppear() {
    if (PlayerPrefs::GetInt(ClosedKey, 0) != 0) return;
    if (TutorialMission::CurrentIs(MissionKey)) gameObject().SetActive(true);
}

void TutorialNewLocations::Ok() {
    if (PlayerPrefs::GetInt(ClosedKey, 0) != 0) return;
    gameObject().SetActive(false);
    PlayerPrefs::SetInt(ClosedKey, 1);
}

/*
 * Ok stores a flag as it hides the window, and Start hides the window at once when that flag is
 * nonzero.
 */
#include "shell/CrystalReward.h"

#include "platform/GameObject.h"
#include "platform/PlayerPrefs.h"

CrystalReward::CrystalReward() { Expose("Ok", &CrystalReward::Ok); }

void CrystalReward::Start() {
    if (platform::PlayerPrefs::GetInt(CollectedKey, 0) != 0) gameObject().SetActive(false);
}

void CrystalReward::Ok() {
    platform::PlayerPrefs::SetInt(CollectedKey, 1);
    gameObject().SetActive(false);
}

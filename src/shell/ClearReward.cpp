#include "shell/ClearReward.h"

#include "platform/Fields.h"
#include "platform/GameObject.h"
#include "platform/PlayerPrefs.h"
#include "shell/StartWindow.h"
#include "survivor/PersonResources.h"

using platform::PlayerPrefs;

void ClearReward::Deserialize(const platform::Fields& f) { f.Get("Reward", Reward); }

void ClearReward::Start() {
    PlayerPrefs::SetString(EnterPanelKey, "");
    if (PlayerPrefs::GetInt(StartWindow::LoadAvailableKey, 0) != 1) return;
    // Once per save: the flag outlives the progress reset, so a reset cannot be farmed for crystals.
    if (PlayerPrefs::GetInt(PaidKey, 0) == 1) return;
    PersonResources::AddResource(PersonResources::AvailibleResources::Crystals, Crystals);
    PlayerPrefs::SetInt(PaidKey, 1);
    if (Reward) Reward->SetActive(true);
}

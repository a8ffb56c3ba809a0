#include "world/EnterPanelActivator.h"

#include <string>

#include "platform/Fields.h"
#include "platform/Log.h"
#include "platform/PlayerPrefs.h"
#include "platform/SceneManager.h"
#include "world/EnterLocation.h"

using platform::PlayerPrefs;

void EnterPanelActivator::Deserialize(const platform::Fields& f) { f.Get("EnterPanel", EnterPanel); }

void EnterPanelActivator::Start() {
    std::string pending = PlayerPrefs::GetString(PendingKey, "");
    if (pending.empty()) return;
    PlayerPrefs::SetString(PendingKey, "");
    if (!platform::SceneManager::Exists(pending)) {
        platform::Log::Warning("EnterPanelActivator: the stored location is no scene of the game");
        return;
    }
    if (EnterPanel)
        if (auto* panel = EnterPanel->GetComponent<EnterLocation>()) panel->Appear(pending);
}

/*
 * Carries a stored scene name from Start to the first Update, where the entry panel is opened
 * through EnterLocation::Appear unless the map hides that location's marker.
 */
#include "world/EnterPanelActivator.h"

#include <string>

#include "platform/Engine.h"
#include "platform/Fields.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/PlayerPrefs.h"
#include "platform/SceneManager.h"
#include "world/EnterLocation.h"

using platform::PlayerPrefs;

void EnterPanelActivator::Deserialize(const platform::Fields& f) { f.Get("EnterPanel", EnterPanel); }

void EnterPanelActivator::Start() {
    std::string pending = PlayerPrefs::GetString(PendingKey, "");
    if (pending.empty()) return;
    // Cleared before the checks, so a name that turns out unusable is not tried again on the next
    // visit.
    PlayerPrefs::SetString(PendingKey, "");
    if (!platform::SceneManager::Exists(pending)) {
        platform::Log::Warning("EnterPanelActivator: the stored location is no scene of the game");
        return;
    }
    pending_ = pending;
}

void EnterPanelActivator::Update() {
    if (pending_.empty()) return;
    std::string scene = std::move(pending_);
    // A moved-from string has no guaranteed content; clearing it keeps the panel from opening
    // again on later frames.
    pending_.clear();
    if (!Found(scene)) {
        platform::Log::Info("EnterPanelActivator: " + scene + " is not found yet; the map opens without its panel");
        return;
    }
    if (EnterPanel)
        if (auto* panel = EnterPanel->GetComponent<EnterLocation>()) panel->Appear(scene);
}

bool EnterPanelActivator::Found(const std::string& scene) {
    platform::GameObject* marker = platform::Engine::Get().ObjectAtPath(std::string(MarkerRoot) + scene);
    return !marker || marker->activeInHierarchy();
}

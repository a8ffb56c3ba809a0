#include "shell/LongLivedObjects.h"

#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/SceneLoader.h"
#include "platform/SceneManager.h"

platform::Ref<LongLivedObjects> LongLivedObjects::instance;

void LongLivedObjects::Install() {
    if (!platform::Engine::TryGet()) return;
    platform::SceneManager::AddSceneLoaded([](const std::string& scene) {
        // Test scenes bring their own services; the group belongs to the game's scenes.
        if (platform::SceneManager::BuildIndexOf(scene) < 0) return;
        EnsureGroup();
    });
}

void LongLivedObjects::EnsureGroup() {
    if (instance) return;
    // Named as in "Start", so that a path to a controller reads the same in every game.
    if (platform::GameObject* group = platform::SceneLoader::Instantiate(TemplatePath)) group->SetName(GroupName);
}

void LongLivedObjects::Awake() {
    if (instance && instance != this) {
        // Switched off first, so that none of this copy's controllers wakes.
        gameObject().SetActive(false);
        platform::Destroy(&gameObject());
        return;
    }
    instance = this;
    platform::DontDestroyOnLoad(&gameObject());
}

void LongLivedObjects::OnDestroy() {
    if (instance == this) instance = nullptr;
}

void LongLivedObjects::Reset() { instance = nullptr; }

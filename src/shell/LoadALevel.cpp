#include "shell/LoadALevel.h"

#include "platform/Log.h"
#include "platform/SceneLoader.h"

platform::Routine LoadALevel::Run(std::string levelName, platform::GameObject* overlayParent) {
    if (!async) {
        // An overlay for a load that cannot start would cover the screen for good.
        if (!platform::SceneManager::Exists(levelName)) {
            platform::Log::Error("LoadALevel: no scene named \"" + levelName + "\"");
            co_return;
        }
        platform::SceneLoader::Instantiate(OverlayTemplate, overlayParent);
        async = platform::SceneManager::LoadSceneAsync(levelName);
    }
    co_await platform::WaitFor(async);
}

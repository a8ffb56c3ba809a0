#include "camp/SceneChange.h"

#include "platform/Log.h"

SceneChange::Hooks SceneChange::hooks;

platform::Routine SceneChange::Run(std::string sceneName, platform::GameObject* overlayParent) {
    if (!async) {
        // An overlay for a load that cannot start would cover the screen for good.
        if (!platform::SceneManager::Exists(sceneName)) {
            platform::Log::Error("SceneChange: no scene named \"" + sceneName + "\"");
            co_return;
        }
        if (hooks.showOverlay) hooks.showOverlay(overlayParent);
        async = platform::SceneManager::LoadSceneAsync(sceneName);
    }
    co_await platform::WaitFor(async);
}

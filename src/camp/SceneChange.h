// SceneChange: a scene change under the loading overlay, one copy per owner. The first request of
// an owner shows the overlay and starts one asynchronous load; every later request of that owner
// only waits for it, so a second tap can never load another scene.
// The shell fills `hooks.showOverlay` at registration (LoadALevel::Install); unfilled, the scene
// changes the same way with nothing drawn over it.
#pragma once
#include <functional>
#include <memory>
#include <string>

#include "platform/Routine.h"
#include "platform/SceneManager.h"

namespace platform {
class GameObject;
}

class SceneChange {
public:
    struct Hooks {
        // Lays the overlay under `parent`, or at the scene root when it is null.
        std::function<void(platform::GameObject* parent)> showOverlay;
    };
    // Wiring, not state: no reset empties it.
    static Hooks hooks;

    // The owner's load; empty until its first request, then kept until the scene goes.
    std::shared_ptr<platform::SceneLoadOperation> async;

    // A routine of the owner. An unknown scene name starts nothing and shows no overlay (one log
    // line).
    platform::Routine Run(std::string sceneName, platform::GameObject* overlayParent = nullptr);
};

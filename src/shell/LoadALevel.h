// LoadALevel: the scene change under the full-screen "Load/LoadMask" overlay, one copy per owner.
// The first request of an owner shows the overlay and starts one asynchronous load; every later
// request of that owner only waits for it, so a second tap can never load another scene.
#pragma once
#include <memory>
#include <string>

#include "platform/Routine.h"
#include "platform/SceneManager.h"

namespace platform {
class GameObject;
}

class LoadALevel {
public:
    static constexpr const char* OverlayTemplate = "Load/LoadMask";

    // The owner's load; empty until its first request, then kept until the scene goes.
    std::shared_ptr<platform::SceneLoadOperation> async;

    // A routine of the owner. The overlay goes under `overlayParent`, or at the scene root when it
    // is null. An unknown scene name starts nothing and shows no overlay (one log line).
    platform::Routine Run(std::string levelName, platform::GameObject* overlayParent = nullptr);
};

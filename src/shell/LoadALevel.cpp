/*
 * Hands SceneChange a callback that instantiates the overlay template under the given parent.
 */
#include "shell/LoadALevel.h"

#include "camp/SceneChange.h"
#include "platform/SceneLoader.h"

void LoadALevel::Install() {
    SceneChange::hooks.showOverlay = [](platform::GameObject* parent) {
        platform::SceneLoader::Instantiate(OverlayTemplate, parent);
    };
}

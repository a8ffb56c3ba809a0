// SceneErrorNotice: a scene whose data could not be built stands empty; this tells the player so
// on screen, naming the scene, for as long as that scene is the active one. The reasons are in the
// log; it never tries to repair or replace the scene.
#pragma once
#include <string>

#include "platform/Component.h"
#include "platform/Object.h"

class SceneErrorNotice : public platform::Component {
public:
    static constexpr const char* TemplatePath = "Engine/SaveNotice";
    static constexpr const char* TextKey = "Engine.SceneError";

    // Puts the watcher in the long-lived scene of the running engine (once).
    static void Install();

    void Update() override;

private:
    platform::Ref<platform::GameObject> strip_;
};

/*
 * Shows a strip while the engine reports the active scene broken and removes it once that ends.
 * Unlike the save notice it has no timer: Update follows the flag alone, and strip_ keeps it from
 * building a second strip.
 */
#include "app/SceneErrorNotice.h"

#include "localization/Localizator.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/SceneLoader.h"
#include "platform/SceneManager.h"
#include "platform/ui/Text.h"

using namespace platform;

void SceneErrorNotice::Install() {
    Engine& engine = Engine::Get();
    if (GameObject::FindObject("SceneErrorNotice")) return;
    GameObject* watcher = engine.CreateObject("SceneErrorNotice");
    watcher->AddComponent<SceneErrorNotice>();
    engine.DontDestroyOnLoad(watcher);
}

// One flag read a frame; the strip is built only when a scene has failed.
void SceneErrorNotice::Update() {
    bool broken = Engine::Get().SceneBroken();
    GameObject* strip = strip_.get();
    if (!broken) {
        if (strip) Destroy(strip);
        strip_ = {};
        return;
    }
    if (strip) return;
    strip = SceneLoader::Instantiate(TemplatePath, &gameObject());
    if (!strip) return;
    // The template is the one SaveNotice uses, so the new name tells the two strips apart in the
    // object tree.
    strip->SetName("SceneError");
    std::string text = Localizator::GetTextValue(TextKey);
    if (size_t at = text.find("{0}"); at != std::string::npos) text.replace(at, 3, SceneManager::ActiveSceneName());
    if (GameObject* label = strip->Find("Panel/Text"))
        if (auto* labelText = label->GetComponent<Text>()) labelText->SetText(text);
    // Stored only after a successful build; when Instantiate gives null, the next frame tries
    // again.
    strip_ = strip;
}

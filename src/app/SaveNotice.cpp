#include "app/SaveNotice.h"

#include "localization/Localizator.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/PlayerPrefs.h"
#include "platform/PrefStore.h"
#include "platform/SceneLoader.h"
#include "platform/ui/Text.h"

using namespace platform;

void SaveNotice::Install() {
    Engine& engine = Engine::Get();
    if (GameObject::FindObject("SaveNotice")) return;
    GameObject* watcher = engine.CreateObject("SaveNotice");
    watcher->AddComponent<SaveNotice>();
    engine.DontDestroyOnLoad(watcher);
}

void SaveNotice::Update() {
    double now = Engine::Get().realtime;
    if (GameObject* strip = strip_.get(); strip && now >= hideAt_) {
        Destroy(strip);
        strip_ = {};
    }
    const PrefStore& store = PlayerPrefs::Store();
    if (!store.ProgressUnsaved() || strip_.get()) return;
    // Each cause is told once a session: a strip at every failed retry would cover the game.
    if (!store.IsPersistent()) {
        if (!shownInMemory_) Show(InMemoryKey);
        shownInMemory_ = true;
    } else if (store.SavingFails()) {
        if (!shownFailing_) Show(FailingKey);
        shownFailing_ = true;
    }
}

void SaveNotice::Show(const char* key) {
    GameObject* strip = SceneLoader::Instantiate(TemplatePath, &gameObject());
    if (!strip) return;
    if (GameObject* label = strip->Find("Panel/Text"))
        if (auto* text = label->GetComponent<Text>()) text->SetText(Localizator::GetTextValue(key));
    strip_ = strip;
    hideAt_ = Engine::Get().realtime + ShowSeconds;
}

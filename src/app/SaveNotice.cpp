/*
 * Polls the save store every frame and turns what it finds into one timed strip at a time. Install
 * makes a watcher object that outlives scene changes; its Update picks a message and Show builds
 * the strip as the watcher's child. While a strip is up no other message is picked, so a second
 * one waits for the first to expire.
 */
#include "app/SaveNotice.h"

#include <filesystem>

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
    // A strip shown at realtime 10 goes at the first frame at or after 16; clearing strip_ lets
    // that same frame pick the next message.
    if (GameObject* strip = strip_.get(); strip && now >= hideAt_) {
        Destroy(strip);
        strip_ = {};
    }
    if (strip_.get()) return;
    const PrefStore& store = PlayerPrefs::Store();
    if (!store.MovedAsidePath().empty() && !shownMovedAside_) {
        shownMovedAside_ = true;
        Show(MovedAsideKey, store.MovedAsidePath());
        return;
    }
    SaveProblem problem = store.Problem();
    if (problem == SaveProblem::None) return;
    // Each cause is told once a session: a strip at every failed retry would cover the game.
    unsigned bit = 1u << static_cast<unsigned>(problem);
    // The enum value is the bit number, so value 3 tests mask 8, and values must stay below the
    // width of unsigned. Bits are never cleared: a cause that goes away and returns stays silent.
    if (shownProblems_ & bit) return;
    shownProblems_ |= bit;
    std::string folder = std::filesystem::path(store.Path()).parent_path().string();
    switch (problem) {
        case SaveProblem::NoSpace:
            Show(FailingKey, "");
            break;
        case SaveProblem::ReadOnlyFolder:
            Show(ReadOnlyFolderKey, folder);
            break;
        case SaveProblem::ReadOnlyFile:
            Show(ReadOnlyFileKey, store.Path());
            break;
        case SaveProblem::NotAFile:
            Show(NotAFileKey, store.Path());
            break;
        case SaveProblem::Unwritable:
            // One problem, two texts: a store that is not persistent gets the in-memory message.
            Show(store.IsPersistent() ? UnwritableKey : InMemoryKey, "");
            break;
        case SaveProblem::None:
            break;
    }
}

void SaveNotice::Show(const char* key, const std::string& where) {
    GameObject* strip = SceneLoader::Instantiate(TemplatePath, &gameObject());
    if (!strip) return;
    std::string text = Localizator::GetTextValue(key);
    // Only the first {0} is filled; an empty `where` just removes it.
    if (size_t at = text.find("{0}"); at != std::string::npos) text.replace(at, 3, where);
    if (GameObject* label = strip->Find("Panel/Text"))
        if (auto* label_text = label->GetComponent<Text>()) label_text->SetText(text);
    strip_ = strip;
    hideAt_ = Engine::Get().realtime + ShowSeconds;
}

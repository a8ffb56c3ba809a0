/*
 * Rebuilds its view of the open windows each frame and fits a single backdrop to them. Update
 * picks the template, collects the tagged windows, works out the highest sorting order and sibling
 * index, and then creates, moves or removes the backdrop. Awake lets one manager survive across
 * scenes, and the static instance decides which one may act.
 */
#include "shell/WindowsManager.h"

#include <algorithm>

#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/SceneLoader.h"
#include "platform/SceneManager.h"
#include "platform/ui/Canvas.h"
#include "tutorials/TutorialConstructor.h"

platform::Ref<WindowsManager> WindowsManager::instance;

namespace {

// Windows of the early tutorial that show without the backdrop.
bool ShowsUndimmed(const std::string& name) { return name == "DescriptionLevelPanel" || name == "BuildingForceWindow"; }

}  // namespace

void WindowsManager::Deserialize(const platform::Fields& f) {
    f.Get("BackgroundPrefabCommon", BackgroundPrefabCommon);
    f.Get("BackgroundPrefabWithLayer", BackgroundPrefabWithLayer);
    f.Get("BackgroundPrefabWithSorting", BackgroundPrefabWithSorting);
}

void WindowsManager::Awake() {
    // A second manager, such as one from a reloaded scene, removes itself and leaves the first
    // registered.
    if (instance && instance != this) {
        platform::Destroy(&gameObject());
        return;
    }
    instance = this;
    platform::DontDestroyOnLoad(&gameObject());
}

void WindowsManager::OnDestroy() {
    // The test keeps a departing duplicate from clearing the surviving manager's registration.
    if (instance == this) instance = nullptr;
}

void WindowsManager::Update() {
    if (instance != this) return;
    // The older screens' names; none of the current scenes bears them.
    std::string scene = platform::SceneManager::ActiveSceneName();
    // The choice matters only when a backdrop is created below; one already shown keeps the
    // template it was made from.
    if (scene == "WorldScreen") BackgroundPrefab = BackgroundPrefabWithLayer;
    else if (scene == "Startscreen") BackgroundPrefab = BackgroundPrefabWithSorting;
    else BackgroundPrefab = BackgroundPrefabCommon;

    Canvas = platform::GameObject::FindWithTag(CanvasTag);
    windows_.clear();
    for (platform::GameObject* window : platform::GameObject::FindGameObjectsWithTag(WindowsTag))
        windows_.emplace_back(window);

    for (auto& ref : windows_) {
        platform::GameObject* window = ref.get();
        if (!window) continue;
        auto* canvas = window->GetComponent<platform::Canvas>();
        // Canvases at orders 3 and 8 leave 8 here, which puts the backdrop at 7, between the two
        // windows.
        sortingIndex_ = canvas ? std::max(sortingIndex_, canvas->sortingOrder) : DefaultIndex;
        siblingIndex_ = window->IsUI() ? std::max(siblingIndex_, window->GetSiblingIndex()) : DefaultIndex;
        if (TutorialConstructor::Step <= LastUndimmedTutorialStep && background_)
            background_->SetActive(!ShowsUndimmed(window->name()));
    }

    if (!windows_.empty()) {
        if (!background_) {
            // Without a tagged canvas the backdrop goes at the scene root, over everything.
            background_ = platform::Instantiate(BackgroundPrefab, Canvas.get());
        }
        if (platform::GameObject* backdrop = background_.get()) {
            if (auto* canvas = backdrop->GetComponent<platform::Canvas>()) canvas->sortingOrder = sortingIndex_ - 1;
            if (backdrop->IsUI()) backdrop->SetSiblingIndex(siblingIndex_ - 1);
        }
    } else if (platform::GameObject* backdrop = background_.get()) {
        // With the reference cleared as well, the next window to open gets a new backdrop from the
        // template chosen at that time.
        platform::DestroyImmediate(backdrop);
        background_ = {};
    }
    // The maxima must start afresh each frame. Otherwise a closed window at order 8 would still
    // hold the backdrop at 7, in front of a remaining window at 3.
    sortingIndex_ = 0;
    siblingIndex_ = 0;
}

void WindowsManager::Reset() { instance = nullptr; }

// WindowsManager: the long-lived window dimmer. While any window (an active object tagged
// "Windows") is open it keeps one darkening backdrop just below the topmost window, under the
// scene's canvas; with no window open the backdrop goes. During the early main tutorial two of its
// windows show without the backdrop. It never opens or closes a window itself.
#pragma once
#include <vector>

#include "platform/Component.h"
#include "platform/Fields.h"
#include "platform/Object.h"

class WindowsManager : public platform::Component {
public:
    static constexpr const char* WindowsTag = "Windows";
    static constexpr const char* CanvasTag = "Canvas";
    static constexpr int DefaultIndex = 5;  // a window without its own canvas or rect counts as this
    static constexpr int LastUndimmedTutorialStep = 23;

    static platform::Ref<WindowsManager> instance;

    platform::Ref<platform::GameObject> Canvas;
    platform::TemplateRef BackgroundPrefab;
    platform::TemplateRef BackgroundPrefabCommon;
    platform::TemplateRef BackgroundPrefabWithLayer;
    platform::TemplateRef BackgroundPrefabWithSorting;

    // The backdrop now shown, or nullptr.
    platform::GameObject* Background() const { return background_.get(); }

    void Deserialize(const platform::Fields& f) override;
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

    static void Reset();

private:
    platform::Ref<platform::GameObject> background_;
    std::vector<platform::Ref<platform::GameObject>> windows_;
    int sortingIndex_ = 1;  // the first frame may place the backdrop at order 0
    int siblingIndex_ = 0;
};

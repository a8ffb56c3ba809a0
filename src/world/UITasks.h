// UITasks: the task window. It shows the current mission's picture, name and description, one
// bar per goal with its live progress and the reward cells; its button collects the reward of a
// completed mission, and the go button takes the player to an open mission's location. The panel
// grows by one bar for each extra entry of a list goal and returns to its own size whenever the
// window hides, so a reward never leaves it grown.
#pragma once
#include <string>
#include <vector>

#include "platform/Component.h"
#include "platform/Object.h"
#include "platform/Vector.h"
#include "world/Tasks.h"

class UITasks : public platform::Component {
public:
    static constexpr float RewardOffset = 15;  // gap between reward cells
    static constexpr float BarOffset = 0;      // gap between bars
    static constexpr int DefaultTryFind = 5;
    static constexpr int BranchIndex = 14;  // where the first episode's story forks

    platform::Ref<platform::GameObject> EndEpisode, TutorialTasks, FinalSet, EnterPanel, ButtonText, GoButton;
    platform::Ref<platform::GameObject> MainPanel, TaskName, TaskDescription, TaskImage;
    platform::Ref<platform::GameObject> BarPrefab, RewardPrefab, RewardPanel, BarPanel;
    platform::Ref<platform::GameObject> RadioWindow, WolfWindow, ChooseWindow;
    std::vector<std::string> RewardResources, RewardItems, BuildImages, LocationsImages, SearchImages;
    std::vector<std::string> TasksImages, TasksImagesE2, TasksImagesE3;

    int TryFind = DefaultTryFind;

    UITasks();
    void Deserialize(const platform::Fields& f) override;
    void OnEnable() override;
    void Update() override;
    void OnDisable() override;

    void Close();
    void ButtonReward();
    void ClearUI();
    void ResizeWindow(int index);
    void InstantiateRewards();
    void InstantiateBars();

private:
    // What one bar shows: a goal kind and the entry of its list.
    struct BarSource {
        platform::Ref<platform::GameObject> bar;
        Tasks::MissionsType type;
        size_t entry;
    };
    std::vector<BarSource> bars_;
    platform::Vector2 OriginalSize, OriginalPosition;
    bool sized_ = false;  // the panel's own size is remembered and may be restored

    void Fill();
    void RefreshBars();
    void RestoreSize();
    platform::GameObject* PlaceCopy(platform::GameObject* prefab, platform::GameObject* parent, platform::Vector2 at);
};

// EnterLocation: the map's entry panel. Opened for a scene name, it shows the location's picture,
// name, description, dangers, required tool, resources and stamina price; its start button is
// enabled only while the survivor can pay and carries the tool, and starting spends one use of
// that tool and the price exactly once, then loads the level under the loading overlay. The price
// stays in Cost after the panel closes: a level's restart charges it again.
#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "camp/SceneChange.h"
#include "platform/Component.h"
#include "platform/Object.h"
#include "survivor/PersonResources.h"

class EnterLocation : public platform::Component {
public:
    // 0 at process start; set per location when the panel opens and kept across the level's load.
    static int Cost;
    static void Reset() { Cost = 0; }

    // One icon of a row; count is never shown.
    struct ItemsArray {
        std::string item;  // sprite id
        int count = 0;
    };
    // What the panel offers for one scene name.
    struct Row {
        std::string_view scene;
        int cost;
        PersonResources::AvailibleResources tool;  // Branches: none
        int background;
        std::vector<int> dangers;
        int requirement;  // -1: the row gives no requirement icon
        std::vector<int> resources;
    };
    static const Row* FindRow(std::string_view scene);
    static constexpr PersonResources::AvailibleResources NoTool = PersonResources::AvailibleResources::Branches;

    std::string SceneName;
    bool AxeEquiped = false, HarpoonEquiped = false, SnaresEquiped = false;
    std::vector<ItemsArray> Dangers, Requirment, Resources;

    EnterLocation();
    void Deserialize(const platform::Fields& f) override;
    void Update() override;
    void OnDisable() override { ClearUI(); }

    void Appear(const std::string& LocationIndex);
    void OpenLocation();
    void ClearUI();
    // Whether the start may be pressed now.
    bool CanStart() const;
    // Places one copy of `prefab` per entry on `board`, in a row from the template's own x.
    void SetIconsOnBoard2(const std::vector<ItemsArray>& Items, platform::GameObject* board,
                          platform::GameObject* prefab);

private:
    platform::Ref<platform::GameObject> Picture, Name, Info, Energy, StartBtn;
    platform::Ref<platform::GameObject> DangerEmptyText, ReqsEmptyText, ResourcesEmptyText;
    platform::Ref<platform::GameObject> TutorialConstructorRequirment;
    platform::Ref<platform::GameObject> DangersPanel, ReqPanel, ResourcesPanel;
    platform::Ref<platform::GameObject> DangerPrefab, ResourcePrefab, ReqPrefab, ReqPrefabHarpoon, ReqPrefabSnares;
    std::vector<std::string> SpritesBackgrounds, Sprites, SpritesResources;
    SceneChange loader_;
    bool started_ = false;  // the start was taken: later taps charge nothing
};

// RequirmentWindow: explains, inside the entry panel, that the location needs an axe the survivor
// does not carry. It closes at once when nothing is missing.
#pragma once
#include <string>
#include <vector>

#include "platform/Component.h"
#include "platform/Object.h"
#include "world/EnterLocation.h"

class RequirmentWindow : public platform::Component {
public:
    static constexpr float Gap = 10;

    platform::Ref<platform::GameObject> ButtonEnter, RequirmentPanel, RequirmentPrefab;
    std::vector<std::string> Sprites;  // index 0: the axe
    std::vector<EnterLocation::ItemsArray> Items;

    void Deserialize(const platform::Fields& f) override;
    void OnEnable() override;
    void OnDisable() override;
    // Lays the icons out centred on `board`.
    void SetIconsOnBoard(const std::vector<EnterLocation::ItemsArray>& list, platform::GameObject* board,
                         platform::GameObject* prefab);
};

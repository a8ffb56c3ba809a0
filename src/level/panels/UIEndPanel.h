// UIEndPanel: the level's win window. The first time it opens it pays the loot into the inventory
// (the backpack's totals in a collect level, the goal targets in a block-goal level) and lays out
// one reward cell per kind of loot in a row centred on the panel. The loot is paid once here and at
// most once more by the doubling video or button; nothing here pays a third time. Branches the
// first clear of the first level paid beside the loot are named on a line of their own.
#pragma once
#include <vector>

#include "platform/Component.h"
#include "platform/Fields.h"
#include "platform/Object.h"
#include "platform/Routine.h"
#include "platform/Vector.h"

class UIEndPanel : public platform::Component {
public:
    static constexpr float CellStep = 125.0f;
    static constexpr float AcceptPeriod = 0.1f;
    static constexpr float BlockOffsetDefault = 15;
    static constexpr int NoType = -1;
    // Level whose accept button is always usable and pays nothing.
    static constexpr const char* StoryLevel = "Airplane";
    static constexpr int DoublePlacement = 7;
    static constexpr const char* FirstVisitKey = "Level.Win.FirstVisit";

    platform::Ref<platform::GameObject> UiConditions;
    platform::Ref<platform::GameObject> UiBackPack;
    platform::Ref<platform::GameObject> ClearCondition;
    platform::Ref<platform::GameObject> OverCondition;
    platform::Ref<platform::GameObject> Counter;
    platform::Ref<platform::GameObject> AcceptButton;
    platform::TemplateRef BackpackRewardPrefab;
    platform::TemplateRef GoalRewardPrefab;
    platform::Ref<platform::GameObject> BlockPanel;
    platform::Ref<platform::GameObject> FirstVisit;  // text: the first-visit branches, when paid
    platform::Vector2 BlockPoint;
    float BlockOffset = BlockOffsetDefault;
    int type = NoType;  // piece type credited with the moves left by Accept

    UIEndPanel();
    void Deserialize(const platform::Fields& f) override;
    void OnEnable() override;
    void OnDisable() override;
    void Start() override;

    void Accept();
    // The double-loot video.
    void ShowDoubleAd();
    // The loot credited a second time without leaving the level.
    void DoubleResources();

    // Horizontal positions of a row of n cells: centred, alternating right and left, outwards.
    static std::vector<float> RowPositions(int n);
    // The cells made by the last layout, in row order.
    const std::vector<platform::Ref<platform::GameObject>>& Cells() const { return cells_; }

private:
    bool laidOut_ = false;
    std::vector<platform::Ref<platform::GameObject>> cells_;
    void InstantiateBlocks2();
    platform::GameObject* InstantiateSimpleBlock(int index, float x);
    platform::GameObject* InstantiateClickable(int index, float x);
    platform::GameObject* Place(const platform::TemplateRef& templ, float x);
    platform::Routine AcceptHandle();
};

// UIBackPack: the level's backpack and the record of what a collect level gathered. Every unit the
// collect goal reports opens the next of nine cells and raises its type's total; the free capacity
// is shown beside it. The totals reach the inventory only through ExtractAllResources, and at most
// twice per level: the win (or keep-the-backpack) payment and one doubling.
#pragma once
#include <string>
#include <utility>
#include <vector>

#include "platform/Component.h"
#include "platform/Fields.h"
#include "platform/Object.h"
#include "platform/Routine.h"
#include "platform/ui/Sprite.h"

class GameClearCondition_Collect;
class UIReward;

class UIBackPack : public platform::Component {
public:
    struct BacpackCell {
        int cellIndex = 0;                          // slot showing this type's newest cell
        platform::Ref<platform::GameObject> Cell;  // that newest cell
        int count = 0;                              // running total of the type
    };
    struct Resource {
        int count = 0;
        platform::SpriteRef sprite;
    };
    // Type number as decimal text -> cell, in order of first insertion.
    using Stack = std::vector<std::pair<std::string, BacpackCell>>;

    static constexpr int Cells = 9;
    static constexpr int BarOffsetDefault = 15;
    static constexpr float CapacityPeriod = 1.0f;
    // The win payment and one doubling; a further call pays nothing.
    static constexpr int MaxPayments = 2;
    static constexpr const char* DisableBackButton_Key = "DisableBackButton_Key";
    static constexpr const char* TutorialKeyBase = "Bush.Tutorial.Step.3.";
    static constexpr const char* FirstLevel = "Bush";

    Stack BackpackStack;
    int MaxCellIndex = Cells;
    int CurrentCellIndex = 0;
    std::vector<platform::Ref<platform::GameObject>> BackpackCells;
    platform::TemplateRef CellPrefab;
    platform::Ref<platform::GameObject> PuzzleSystem;  // authored, not read
    platform::Ref<platform::GameObject> ClearCondition;
    platform::TemplateRef TurnsPrefab;
    platform::Ref<platform::GameObject> ParentPanel;
    platform::Ref<UIReward> Turns;
    int BarOffset = BarOffsetDefault;  // authored, not read
    platform::Ref<platform::GameObject> BackButton;
    platform::Ref<platform::GameObject> LastSpawnedResource;
    // Woken in the first level when the backpack holds TutorialUnit units: by then the player
    // has seen the backpack fill, and the level's own first-swap windows are closed.
    platform::Ref<platform::GameObject> FirstUnitTutorial;
    int TutorialUnit = 1;

    void Deserialize(const platform::Fields& f) override;
    void Start() override;
    void OnDestroy() override;

    // The collect goal's report of one unit (type as decimal text).
    void PushResourceToBackPack(const std::string& type, int count);
    // Credits every total to the inventory, in insertion order; the backpack keeps them. True when
    // it paid, false once the level's payments are used up.
    bool ExtractAllResources();
    int Payments() const { return payments_; }
    int GetBackPackResourcesTypes() const { return static_cast<int>(BackpackStack.size()); }
    const Stack& GetBackPackResources() const { return BackpackStack; }
    Resource GetResource(int type) const;
    platform::GameObject* GetObjectInCurrentCell() const { return LastSpawnedResource.get(); }
    void PullResourceFromBackPack(const std::string& type, int count);

    GameClearCondition_Collect* Condition() const;

private:
    int payments_ = 0;
    uint64_t subscription_ = 0;
    platform::Ref<GameClearCondition_Collect> condition_;
    platform::Routine CapacityLoop();
    void PlaceInSlot(platform::GameObject* cell, int slot);
    platform::SpriteRef SpriteOfType(int type) const;
    BacpackCell* Find(const std::string& type);
};

// GameClearCondition_Collect: the level is won once the backpack is full. Each credit of a goal
// piece goes to the backpack display through ResourceEventAdd and launches a flying copy. The first
// clear in "Bush" pays the first-visit branches once per save and advances the map's counters;
// those effects run once per level however often the condition is polled.
#pragma once
#include <string>
#include <vector>

#include "level/conditions/GameClearCondition.h"
#include "platform/Event.h"
#include "platform/Fields.h"

class Blocks;

class GameClearCondition_Collect : public GameClearCondition {
public:
    static constexpr const char* FirstTimeRewardKey = "Bush.FirstTimeReward";
    static constexpr const char* FirstLevel = "Bush";
    static constexpr int FirstTimeBranches = 10;

    std::vector<platform::TemplateRef> _types;
    std::vector<platform::Ref<Blocks>> _blocks;
    static platform::TemplateRef FakeBlockPrefab;
    int _backpack = 0;  // credits still needed to fill the backpack; never below 0
    // (piece type as decimal text, count): one call per credited unit, count 1.
    platform::Event<const std::string&, int> ResourceEventAdd;
    platform::Event<const std::string&, int> ResourceEventDec;  // declared for the backpack; never raised

    GameClearCondition_Collect();
    void Deserialize(const platform::Fields& f) override;
    void Awake() override;
    void Start() override;

    bool isClear() override;
    ClearType clearType() override { return ClearType::COLLECT9ITEMS; }
    void RemoveThreeOrMoreType(int type);
    void BlockToBag(const Blocks& Block);
    // Makes the goal pieces once the goal templates are known; a condition attached to a live
    // object wakes before its fields are read, so readers call this before they look.
    void EnsurePieces();

    // The first-visit branches this play paid (0 on any later win), for the win window to name.
    int FirstVisitPaid() const { return firstVisitPaid_; }

    bool WinRegister() const { return winRegister_; }
    void WinRegister(bool on) { winRegister_ = on; }

private:
    bool winRegister_ = false;
    int firstVisitPaid_ = 0;
    void FirstClear();
};

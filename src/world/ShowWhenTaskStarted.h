// ShowWhenTaskStarted: reveals the camp's recipes as the missions that introduce them are
// reached; every recipe of an episode already played is always shown. It decides when its panel
// opens, before the panel's first frame, so a recipe never flashes up and vanishes, and the
// recipes shown close up in the middle of their row instead of leaving gaps.
#pragma once
#include "platform/Component.h"
#include "platform/Object.h"
#include "platform/Routine.h"

#include <vector>

class ShowWhenTaskStarted : public platform::Component {
public:
    static constexpr float CheckSeconds = 0.1f;
    static constexpr const char* ChooseKey = "Camp.Home.Choose";
    static constexpr const char* NoRecipesKey = "Camp.Home.NoRecipesYet";

    platform::Ref<platform::GameObject> Axe, Torch, Lance, FruitDrink, FriedFish, FriedMeat, Loop, Harpoon;
    int TaskIndex = 0;
    // The whole row in order (the revealed recipes and the ones always shown), and the room
    // between two; an empty row keeps every recipe where the data puts it.
    std::vector<platform::Ref<platform::GameObject>> Row;
    float Spacing = 10;

    void Deserialize(const platform::Fields& f) override;
    void OnEnable() override;
    // Whether the recipe of `missionKey` shows now.
    static bool Revealed(const char* missionKey, int alwaysFromEpisode);

private:
    void Apply();
    void CloseUpRow();
    platform::Routine Check();
    bool rowPlaced_ = false;
    int hadAny_ = -1;  // whether a recipe showed at the last check; -1 before the first
    int shownNow_ = 0;
    void UpdateHint();
};

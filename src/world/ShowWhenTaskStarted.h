// ShowWhenTaskStarted: reveals the camp's recipes as the missions that introduce them are
// reached; every recipe of an episode already played is always shown.
#pragma once
#include "platform/Component.h"
#include "platform/Object.h"
#include "platform/Routine.h"

class ShowWhenTaskStarted : public platform::Component {
public:
    static constexpr float CheckSeconds = 0.1f;
    static constexpr const char* ChooseKey = "Camp.Home.Choose";
    static constexpr const char* NoRecipesKey = "Camp.Home.NoRecipesYet";

    platform::Ref<platform::GameObject> Axe, Torch, Lance, FruitDrink, FriedFish, FriedMeat, Loop, Harpoon;
    int TaskIndex = 0;

    void Deserialize(const platform::Fields& f) override;
    void OnEnable() override;
    // Whether the recipe of `missionKey` shows now.
    static bool Revealed(const char* missionKey, int alwaysFromEpisode);

private:
    platform::Routine Check();
};

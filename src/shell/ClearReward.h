// ClearReward: the gift of 50 crystals for a player who had started a game, shown with its Reward
// object. It pays once per save, and it drops a pending entry panel of the map each time it appears.
#pragma once
#include "platform/Component.h"
#include "platform/Object.h"

class ClearReward : public platform::Component {
public:
    static constexpr int Crystals = 50;
    static constexpr const char* PaidKey = "ClearReward.Achieved";
    static constexpr const char* EnterPanelKey = "EnterPanelActivator";

    platform::Ref<platform::GameObject> Reward;

    void Deserialize(const platform::Fields& f) override;
    void Start() override;
};

// UIEnergyConditionPanel: sells stamina for crystals or a video; the stamina stops at its maximum.
#pragma once
#include "level/panels/UIEnergyOrCrystalsPanel.h"

class UIEnergyConditionPanel : public UIEnergyOrCrystalsPanel {
public:
    static constexpr int DefaultEnergyValue = 25;
    int EnergyValue = DefaultEnergyValue;

    void Deserialize(const platform::Fields& f) override;
    void PostAction() override;
};

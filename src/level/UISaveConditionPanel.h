// UISaveConditionPanel: the loss window's offer to keep the backpack and return to the camp, for
// stamina or a video. Leaving by any other button loses the backpack. While no video is to be had
// the video button says so and stays off.
#pragma once
#include "platform/Component.h"
#include "platform/Object.h"

class UISaveConditionPanel : public platform::Component {
public:
    static constexpr int DefaultEnergyCost = 25;
    static constexpr int VideoPlacement = 4;
    static constexpr const char* HomeScene = "Home";

    platform::Ref<platform::GameObject> UIConditions;  // authored, not read
    platform::Ref<platform::GameObject> UIBackpack;
    platform::Ref<platform::GameObject> EnergyPanel;
    platform::Ref<platform::GameObject> BtnEnergy;
    int EnergyCost = DefaultEnergyCost;
    platform::Ref<platform::GameObject> VideoButton;
    platform::Ref<platform::GameObject> NoVideo;

    UISaveConditionPanel();
    void Deserialize(const platform::Fields& f) override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

    // Pays the stamina, credits the backpack and returns to the camp; nothing when short.
    void Energy();
    void Ads();
    // Shows the stamina panel when the stamina is short.
    void EnergyPointer();

private:
    bool counted_ = false;
    bool paid_ = false;
};

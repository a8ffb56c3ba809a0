// UISaveConditionPanel: the loss window's offer to keep the backpack and return to the camp, for
// stamina or a video. Leaving by any other button loses the backpack. While no video is to be had
// the video button says so and stays off. The stamina button stays tappable when the stamina is
// short (it only looks greyed), so a tap can open the stamina panel. A level without a backpack
// offers nothing to keep: the paid choices are hidden and cannot charge.
#pragma once
#include "platform/Component.h"
#include "platform/Object.h"
#include "platform/Vector.h"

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
    // The line that asks the player to pay; it says there is nothing to keep instead when the
    // level has no backpack.
    platform::Ref<platform::GameObject> OfferText;
    static constexpr const char* NothingToKeepKey = "Level.Loss.NothingToKeep";
    static constexpr float ShortTintShare = 0.45f;  // the stamina button's look while short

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
    // The level has a backpack whose loot this window can keep.
    bool HasBackpack() const;

private:
    bool counted_ = false;
    bool paid_ = false;
    bool tintKnown_ = false;
    bool shortShown_ = false;
    platform::Color payTint_;
};

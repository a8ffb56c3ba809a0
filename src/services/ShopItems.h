// ShopItems: the crystal shop. Ten crystals buy an energy drink (+25 stamina) or a first-aid kit
// (+25 health), any part above the maximum becoming a boost; a rewarded video buys ten crystals.
// The window's entry buttons choose what its confirm button does; the choice lasts for the run.
#pragma once
#include "platform/Component.h"
#include "platform/Object.h"

class ShopItems : public platform::Component {
public:
    static constexpr int Price = 10;
    static constexpr int Amount = 25;
    static constexpr int CrystalsPlacement = 6;

    enum class Entry { Energy = 0, Health = 1, Video = 2 };
    static Entry Selected;

    static void BuyEnergy();
    static void BuyHealthPack();

    void SelectEnergy() { Select(Entry::Energy); }
    void SelectHealth() { Select(Entry::Health); }
    void SelectVideo() { Select(Entry::Video); }
    void Confirm();

    // The entry objects that light up when chosen (optional).
    platform::Ref<platform::GameObject> EnergyMark, HealthMark, VideoMark;

    void Deserialize(const platform::Fields& f) override;
    ShopItems();
    void OnEnable() override;

    static void Reset() { Selected = Entry::Energy; }

private:
    void Select(Entry entry);
};

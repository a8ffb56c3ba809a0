/*
 * Lets the entry buttons choose one of three purchases and Confirm carry it out. Select stores the
 * choice in the static Selected and updates the marks, and Confirm switches on that value, so the
 * choice outlives the window object.
 */
#include "services/ShopItems.h"

#include "platform/Fields.h"
#include "platform/GameObject.h"
#include "services/FirebaseSendAnalytics.h"
#include "services/PlayerAccount.h"
#include "services/UnityAds.h"

ShopItems::Entry ShopItems::Selected = ShopItems::Entry::Energy;

void ShopItems::BuyEnergy() {
    // Payment comes first: when it is refused, nothing is given and no purchase event is sent.
    if (!PlayerAccount::SpendCrystals(Price)) return;
    PlayerAccount::AddStaminaWithBoost(Amount);
    FirebaseSendAnalytics::SendContentEvent("EnergyDrink_Buy", 1);
}

void ShopItems::BuyHealthPack() {
    if (!PlayerAccount::SpendCrystals(Price)) return;
    PlayerAccount::AddHealthWithBoost(Amount);
    FirebaseSendAnalytics::SendContentEvent("Medkit_Buy", 1);
}

void ShopItems::Deserialize(const platform::Fields& f) {
    f.Get("EnergyMark", EnergyMark);
    f.Get("HealthMark", HealthMark);
    f.Get("VideoMark", VideoMark);
}

ShopItems::ShopItems() {
    Expose("SelectEnergy", &ShopItems::SelectEnergy);
    Expose("SelectHealth", &ShopItems::SelectHealth);
    Expose("SelectVideo", &ShopItems::SelectVideo);
    Expose("Confirm", &ShopItems::Confirm);
}

// Repaints the marks from the stored choice, which may have been made in an earlier window.
void ShopItems::OnEnable() { Select(Selected); }

void ShopItems::Select(Entry entry) {
    Selected = entry;
    // All marks are written on every choice, so the previous one goes dark.
    if (EnergyMark) EnergyMark->SetActive(entry == Entry::Energy);
    if (HealthMark) HealthMark->SetActive(entry == Entry::Health);
    if (VideoMark) VideoMark->SetActive(entry == Entry::Video);
}

void ShopItems::Confirm() {
    switch (Selected) {
        case Entry::Energy: BuyEnergy(); break;
        case Entry::Health: BuyHealthPack(); break;
        // Charges nothing and adds nothing here; the crystals come from RewardedPlacement::Grant
        // if the video completes.
        case Entry::Video: UnityAds::ShowAd(CrystalsPlacement); break;
    }
}

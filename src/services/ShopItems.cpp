#include "services/ShopItems.h"

#include "platform/Fields.h"
#include "platform/GameObject.h"
#include "services/FirebaseSendAnalytics.h"
#include "services/UnityAds.h"
#include "survivor/PersonResources.h"
#include "survivor/PersonState.h"

using Kind = PersonResources::AvailibleResources;

ShopItems::Entry ShopItems::Selected = ShopItems::Entry::Energy;

void ShopItems::BuyEnergy() {
    if (PersonResources::GetResource(Kind::Crystals) < Price) return;
    PersonResources::DecResource(Kind::Crystals, Price);
    PersonState::AddEnergyWithBoost(Amount);
    FirebaseSendAnalytics::SendContentEvent("EnergyDrink_Buy", 1);
}

void ShopItems::BuyHealthPack() {
    if (PersonResources::GetResource(Kind::Crystals) < Price) return;
    PersonResources::DecResource(Kind::Crystals, Price);
    PersonState::AddHealthWithBoost(Amount);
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

void ShopItems::OnEnable() { Select(Selected); }

void ShopItems::Select(Entry entry) {
    Selected = entry;
    if (EnergyMark) EnergyMark->SetActive(entry == Entry::Energy);
    if (HealthMark) HealthMark->SetActive(entry == Entry::Health);
    if (VideoMark) VideoMark->SetActive(entry == Entry::Video);
}

void ShopItems::Confirm() {
    switch (Selected) {
        case Entry::Energy: BuyEnergy(); break;
        case Entry::Health: BuyHealthPack(); break;
        case Entry::Video: UnityAds::ShowAd(CrystalsPlacement); break;
    }
}

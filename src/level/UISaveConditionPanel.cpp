/*
 * Drives the offer's buttons from the current stamina and video availability, and carries out the
 * stamina payment. Update polls both every frame, while the handlers test their condition again on
 * press, so they do not rely on the button state being fresh. Enabling and disabling the panel
 * reports to LevelPanels in matched pairs through counted_.
 */
#include "level/UISaveConditionPanel.h"

#include "level/LevelPanels.h"
#include "level/UIBackPack.h"
#include "platform/Engine.h"
#include "platform/Fields.h"
#include "platform/SceneManager.h"
#include "platform/ui/Button.h"
#include "services/UnityAds.h"
#include "survivor/PersonState.h"

UISaveConditionPanel::UISaveConditionPanel() {
    Expose("Energy", &UISaveConditionPanel::Energy);
    Expose("Ads", &UISaveConditionPanel::Ads);
    Expose("EnergyPointer", &UISaveConditionPanel::EnergyPointer);
}

void UISaveConditionPanel::Deserialize(const platform::Fields& f) {
    f.Get("UIConditions", UIConditions);
    f.Get("UIBackpack", UIBackpack);
    f.Get("EnergyPanel", EnergyPanel);
    f.Get("BtnEnergy", BtnEnergy);
    f.Get("EnergyCost", EnergyCost);
    f.Get("VideoButton", VideoButton);
    f.Get("NoVideo", NoVideo);
}

void UISaveConditionPanel::OnEnable() {
    // Guards the pairing: one Opened for each Closed, even if the enable callback came twice in a
    // row.
    if (counted_) return;
    counted_ = true;
    LevelPanels::Opened();
}

void UISaveConditionPanel::OnDisable() {
    if (!counted_) return;
    counted_ = false;
    LevelPanels::Closed();
}

void UISaveConditionPanel::Update() {
    if (auto* o = BtnEnergy.get())
        if (auto* b = o->GetComponent<platform::Button>()) {
            // The cost itself is enough: at the default of 25, stamina 25 enables the button and
            // 24 disables it. The state is written only when it differs.
            bool on = PersonState::GetEnergy() >= EnergyCost;
            if (b->interactable() != on) b->SetInteractable(on);
        }
    bool available = UnityAds::VideoAvailable();
    if (auto* o = VideoButton.get())
        if (auto* b = o->GetComponent<platform::Button>(); b && b->interactable() != available) b->SetInteractable(available);
    // The notice must be the opposite of availability, so it is switched exactly when the two are
    // equal.
    if (auto* o = NoVideo.get(); o && o->activeSelf() == available) o->SetActive(!available);
}

void UISaveConditionPanel::Energy() {
    // The camp loads at the end of the frame; a second press before then must not pay again.
    if (paid_ || PersonState::GetEnergy() < EnergyCost) return;
    paid_ = true;
    PersonState::DecEnergy(EnergyCost);
    // The scene search runs only when no backpack object was authored.
    auto* backpack = UIBackpack ? UIBackpack->GetComponent<UIBackPack>() : platform::FindObjectOfType<UIBackPack>();
    // Credited before the load is requested, since the totals live in this level's backpack
    // component.
    if (backpack) backpack->ExtractAllResources();
    platform::SceneManager::LoadScene(HomeScene);
}

void UISaveConditionPanel::Ads() {
    // The video may have become unavailable since the last Update. This method only requests the
    // ad and credits nothing itself.
    if (!UnityAds::VideoAvailable()) return;
    UnityAds::ShowAd(VideoPlacement);
}

void UISaveConditionPanel::EnergyPointer() {
    // The reverse of Energy's stamina test: with the cost at 25, a press at 24 opens the panel and
    // one at 25 does nothing here.
    if (PersonState::GetEnergy() >= EnergyCost) return;
    if (auto* p = EnergyPanel.get()) p->SetActive(true);
}

/*
 * Offers to keep the backpack's loot for energy or a video, and shows a plain message when there
 * is nothing to keep. OnEnable decides which parts are visible, and Update then keeps the energy
 * tint and video state current. Energy pays and leaves for the home scene; Ads only requests a
 * video.
 */
#include "level/panels/UISaveConditionPanel.h"

#include "level/panels/LevelPanels.h"
#include "level/UIBackPack.h"
#include "localization/LocalizedText.h"
#include "platform/Engine.h"
#include "platform/Fields.h"
#include "platform/SceneManager.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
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
    f.Get("OfferText", OfferText);
}

// Asked again at each press, so a choice never relies on what OnEnable saw.
bool UISaveConditionPanel::HasBackpack() const {
    auto* backpack =
        UIBackpack ? UIBackpack->GetComponent<UIBackPack>() : platform::FindObjectOfType<UIBackPack>(true);
    return backpack && backpack->Condition();
}

void UISaveConditionPanel::OnEnable() {
    bool offer = HasBackpack();
    // Both buttons follow the same answer, and are switched back on if the window reopens with
    // something to keep.
    for (auto* o : {BtnEnergy.get(), VideoButton.get()})
        if (o && o->activeSelf() != offer) o->SetActive(offer);
    if (auto* o = OfferText.get(); o && !offer)
        if (auto* label = o->GetComponent<LocalizedText>()) {
            // Its own key too: the label may wake after this and apply its key then.
            label->key = NothingToKeepKey;
            label->setKey(NothingToKeepKey);
        }
    // Update stops early while the energy button is hidden, so it will not turn this note on
    // again.
    if (!offer)
        if (auto* o = NoVideo.get()) o->SetActive(false);
    // Only the counting is skipped on a repeat; the contents above are refreshed each time.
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
    if (auto* o = BtnEnergy.get(); o && o->activeSelf()) {
        if (auto* image = o->GetComponent<platform::Image>()) {
            // The authored colour is saved before any shading, so later tints start from it and
            // never darken an already dark one.
            if (!tintKnown_) {
                payTint_ = image->color;
                tintKnown_ = true;
            }
            bool isShort = PersonState::GetEnergy() < EnergyCost;
            // The colour is written only when affordability flips. The button is tinted, not
            // disabled, and alpha is kept.
            if (isShort != shortShown_) {
                shortShown_ = isShort;
                platform::Color c = payTint_;
                if (isShort) c = {c.r * ShortTintShare, c.g * ShortTintShare, c.b * ShortTintShare, c.a};
                image->color = c;
            }
        }
    } else {
        return;
    }
    bool available = UnityAds::VideoAvailable();
    if (auto* o = VideoButton.get())
        if (auto* b = o->GetComponent<platform::Button>(); b && b->interactable() != available) b->SetInteractable(available);
    if (auto* o = NoVideo.get(); o && o->activeSelf() == available) o->SetActive(!available);
}

void UISaveConditionPanel::Energy() {
    // The camp loads at the end of the frame; a second press before then must not pay again.
    if (paid_ || PersonState::GetEnergy() < EnergyCost || !HasBackpack()) return;
    // Set before anything is taken, and not cleared here, so one panel instance pays at most once.
    paid_ = true;
    PersonState::DecEnergy(EnergyCost);
    auto* backpack = UIBackpack ? UIBackpack->GetComponent<UIBackPack>() : platform::FindObjectOfType<UIBackPack>();
    if (backpack) backpack->ExtractAllResources();
    platform::SceneManager::LoadScene(HomeScene);
}

// Unlike Energy, this neither hides the panel nor pays out the backpack.
void UISaveConditionPanel::Ads() {
    if (!UnityAds::VideoAvailable() || !HasBackpack()) return;
    UnityAds::ShowAd(VideoPlacement);
}

// Opens the energy panel only when short: at a cost of 20, 19 opens it and 20 does nothing.
void UISaveConditionPanel::EnergyPointer() {
    if (PersonState::GetEnergy() >= EnergyCost) return;
    if (auto* p = EnergyPanel.get()) p->SetActive(true);
}

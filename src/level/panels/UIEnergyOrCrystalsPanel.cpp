/*
 * Runs the crystal and video choices for the derived panels, which supply PostAction as the grant.
 * The video state is refreshed every frame, while the crystal button is set once in Start.
 */
#include "level/panels/UIEnergyOrCrystalsPanel.h"

#include "level/panels/LevelPanels.h"
#include "platform/Fields.h"
#include "platform/ui/Button.h"
#include "services/UnityAds.h"
#include "survivor/PersonResources.h"

using Kind = PersonResources::AvailibleResources;

UIEnergyOrCrystalsPanel::UIEnergyOrCrystalsPanel() {
    Expose("Crystals", &UIEnergyOrCrystalsPanel::Crystals);
    Expose("Ads", &UIEnergyOrCrystalsPanel::Ads);
    Expose("Close", &UIEnergyOrCrystalsPanel::Close);
}

void UIEnergyOrCrystalsPanel::Deserialize(const platform::Fields& f) {
    f.Get("CrystalsButton", CrystalsButton);
    f.Get("CrystalsCost", CrystalsCost);
    f.Get("CalledOnce", CalledOnce);
    f.Get("VideoButton", VideoButton);
    f.Get("NoVideo", NoVideo);
}

void UIEnergyOrCrystalsPanel::OnEnable() {
    // counted_ pairs each Opened with one Closed, so the shared count in LevelPanels stays
    // balanced.
    if (EndsPlay() && !counted_) {
        counted_ = true;
        LevelPanels::Opened();
    }
}

void UIEnergyOrCrystalsPanel::OnDisable() {
    if (counted_) {
        counted_ = false;
        LevelPanels::Closed();
    }
}

void UIEnergyOrCrystalsPanel::Start() {
    if (auto* o = CrystalsButton.get())
        if (auto* b = o->GetComponent<platform::Button>())
            b->SetInteractable(PersonResources::GetResource(Kind::Crystals) >= CrystalsCost);
    ShowVideoState();
}

void UIEnergyOrCrystalsPanel::Update() { ShowVideoState(); }

// Writes only on a change; the note is wrong exactly when its active state equals the
// availability.
void UIEnergyOrCrystalsPanel::ShowVideoState() {
    bool available = UnityAds::VideoAvailable();
    if (auto* o = VideoButton.get())
        if (auto* b = o->GetComponent<platform::Button>(); b && b->interactable() != available) b->SetInteractable(available);
    if (auto* o = NoVideo.get(); o && o->activeSelf() == available) o->SetActive(!available);
}

void UIEnergyOrCrystalsPanel::Crystals() {
    // Checked again because the balance may have changed since Start. With a cost of 10, 9
    // crystals are refused and 10 are accepted.
    if (PersonResources::GetResource(Kind::Crystals) < CrystalsCost) return;
    PersonResources::DecResource(Kind::Crystals, CrystalsCost);
    PostAction();
    gameObject().SetActive(false);
}

void UIEnergyOrCrystalsPanel::Ads(int placement) {
    if (!UnityAds::VideoAvailable()) {
        ShowVideoState();
        return;
    }
    // Hidden before the video is requested; PostAction is not called on this path.
    gameObject().SetActive(false);
    UnityAds::ShowAd(placement);
}

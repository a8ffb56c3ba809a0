/*
 * Runs an endless coroutine on the one surviving copy that applies a single offer decision to the
 * matching buttons.
 */
#include "services/AdsButtons.h"

#include "platform/Engine.h"
#include "platform/sdk/VideoAdvertisement.h"
#include "platform/ui/Button.h"
#include "services/UnityAds.h"

platform::Ref<AdsButtons> AdsButtons::instance;

void AdsButtons::Awake() {
    if (instance && instance != this) {
        platform::Destroy(&gameObject());
        return;
    }
    instance = this;
    platform::DontDestroyOnLoad(&gameObject());
    StartCoroutine(ButtonControl());
}

void AdsButtons::OnDestroy() {
    if (instance == this) instance = nullptr;
}

// The scan asks only the fallback network: its readiness is what the buttons have always followed.
void AdsButtons::ApplyToButtons() {
    // Once AdCounter reaches MaxAdCounter the offer is false and the network is not asked.
    bool offer = UnityAds::AdCounter < UnityAds::MaxAdCounter &&
                 platform::VideoAdvertisement::IsReady(UnityAds::ReadinessPlacement);
    for (auto* button : platform::FindObjectsOfType<platform::Button>()) {
        // An inactive button is skipped and keeps its last state until a pass finds it active.
        if (!button->isActiveAndEnabled() || button->gameObject().name() != ButtonName) continue;
        button->SetInteractable(offer);
    }
}

platform::Routine AdsButtons::ButtonControl() {
    for (;;) {
        // The wait comes first, so the first pass runs half a second after the start, not in
        // Awake.
        co_await platform::WaitForSeconds(ScanSeconds);
        ApplyToButtons();
    }
}

void AdsButtons::Reset() { instance = nullptr; }

/*
 * Switches the Button on its own object between pressable and greyed, depending on the video cap,
 * video availability and what is playing. OnEnable and OneTimeButton only grey it; CallChecker is
 * the one method that can make it pressable again.
 */
#include "services/DisableAdsButtons.h"

#include "platform/GameObject.h"
#include "platform/sdk/VideoAdvertisement.h"
#include "platform/ui/Button.h"
#include "services/UnityAds.h"

void DisableAdsButtons::Awake() {
    Expose("CallChecker", &DisableAdsButtons::CallChecker);
    Expose("OneTimeButton", &DisableAdsButtons::OneTimeButton);
}

void DisableAdsButtons::OnEnable() {
    // When a video can be had the button keeps the state it already has; it is not switched back
    // on here.
    if (UnityAds::AdCounter < UnityAds::MaxAdCounter && UnityAds::VideoAvailable()) return;
    if (auto* button = GetComponent<platform::Button>()) button->SetInteractable(false);
}

void DisableAdsButtons::CallChecker() {
    auto* button = GetComponent<platform::Button>();
    if (!button) return;
    button->SetInteractable(!platform::VideoAdvertisement::IsShowing() && !UnityAds::isRewardedShowing);
}

void DisableAdsButtons::OneTimeButton() {
    if (auto* button = GetComponent<platform::Button>()) button->SetInteractable(false);
}

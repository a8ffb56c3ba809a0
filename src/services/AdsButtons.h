// AdsButtons: the long-lived watcher that keeps every active button named "Ads" in step with the
// run's video cap and the fallback network's readiness, twice a second of game time (it pauses
// while a window freezes the game). It changes nothing but those buttons' interactable state.
#pragma once
#include "platform/Component.h"
#include "platform/Routine.h"

class AdsButtons : public platform::Component {
public:
    static constexpr const char* ButtonName = "Ads";
    static constexpr float ScanSeconds = 0.5f;

    static platform::Ref<AdsButtons> instance;

    void Awake() override;
    void OnDestroy() override;

    // One pass of the scan.
    static void ApplyToButtons();
    static void Reset();

private:
    platform::Routine ButtonControl();
};

// DisableAdsButtons: sits on a video button and greys it out when no video can be had (the cap of
// the run is reached, or neither network has one) and while a video plays. It only ever changes
// the interactable state of the button on its own object.
#pragma once
#include "platform/Component.h"

class DisableAdsButtons : public platform::Component {
public:
    void Awake() override;
    void OnEnable() override;
    // Bound to button events: interactable exactly while no video is on screen.
    void CallChecker();
    void OneTimeButton();
};

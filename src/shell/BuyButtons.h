// BuyButtons: the long-lived keeper of the crystal-priced buttons. Every frame each priced button
// tagged "InteractiveObjects" becomes usable once the crystals cover its price; while the early
// tutorials run, a button the crystals do not cover becomes unusable, later it is left as it is.
#pragma once
#include "platform/Component.h"

class BuyButtons : public platform::Component {
public:
    static constexpr const char* PricedTag = "InteractiveObjects";
    static constexpr int LastStrictMainStep = 23;
    static constexpr int LastStrictSeaStep = 3;

    static platform::Ref<BuyButtons> instance;

    void Awake() override;
    void Update() override;
    void OnDestroy() override;

    static void Reset();
};

// comaWindow: the older coma offer of the older camp screen: 20 crystals speed the older coma
// clock up, a rewarded video speeds up the current one. It never pays with crystals the survivor
// does not hold.
#pragma once
#include "platform/Component.h"
#include "platform/Object.h"

namespace platform {
class GameObject;
}

class comaWindow : public platform::Component {
public:
    static constexpr int CrystalPrice = 20;
    static constexpr float CrystalSpeedUpSeconds = 3600.0f;
    static constexpr int VideoPlacement = 1;

    platform::Ref<platform::GameObject> VideoOffer;  // while active, the video button works
    platform::Ref<platform::GameObject> Store;       // the crystal store window; may be absent

    comaWindow();
    void Deserialize(const platform::Fields& fields) override;

    void windowAppear();
    void windowClose();
    void Ok() { windowClose(); }
    void Ads();
    void Crystals();
};

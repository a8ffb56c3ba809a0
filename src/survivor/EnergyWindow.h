// EnergyWindow: the not-enough-stamina window. It sells a quarter of the maximum stamina for
// crystals or for a rewarded video, and sends a player short of crystals to the crystal store.
// It never pays with crystals the survivor does not hold, and it stays shut while the main camp
// tutorial is before the step that introduces it.
#pragma once
#include "platform/Component.h"
#include "platform/Object.h"

namespace platform {
class GameObject;
}

class EnergyWindow : public platform::Component {
public:
    static constexpr int CrystalPrice = 10;
    static constexpr int EnergyShareDivisor = 4;  // the offer is MaxEnergy / 4
    static constexpr int VideoPlacement = 2;
    static constexpr int FirstTutorialStep = 20;

    platform::Ref<platform::GameObject> Store;  // the crystal store window; may be absent

    EnergyWindow();
    void Deserialize(const platform::Fields& fields) override;
    void OnEnable() override;

    // Button handlers.
    void windowAppear();
    void windowClose();
    void Ok() { windowClose(); }
    // Hides the window and asks for the stamina video; the video service grants the stamina.
    void Ads();
    // With enough crystals and stamina below its maximum: pays, grants and hides. Short of
    // crystals: opens the store and stays open. At full stamina nothing happens.
    void Crystals();
    static bool CheckInternetConnection();
};

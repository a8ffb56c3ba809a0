// TutorialBoostUsage: teaches the lance on the first level played while one is carried: it points
// at the lance button above a dimming panel, then at an enemy piece, and closes for good once the
// lance has removed an enemy. It never arms or spends the lance itself.
#pragma once
#include "platform/Component.h"
#include "platform/Object.h"
#include "platform/Vector.h"

class TutorialBoostUsage : public platform::Component {
public:
    static constexpr const char* DoneKey = "Tutorial.UseBoosts";
    static constexpr const char* Step1Text = "Tutorial.UseBoosts.Step.1";
    static constexpr const char* Step2Text = "Tutorial.UseBoosts.Step.2";
    static constexpr float PulseSlowdown = 7.0f;
    // Sorting orders above the dimming panel, for the enemy's tile and icon.
    static constexpr int RaisedTileOrder = 21;
    static constexpr int RaisedIconOrder = 22;
    static constexpr int RaisedButtonOrder = 1;

    platform::Ref<platform::GameObject> Wolf;
    platform::Ref<platform::GameObject> BoostButton;
    platform::Ref<platform::GameObject> Panel;
    platform::Ref<platform::GameObject> PanelLow;
    platform::Ref<platform::GameObject> Text;
    int Step = 1;
    bool scaleEnabled = false;
    float ScaleStart = 1.0f;
    float ScaleEnd = 1.1f;
    bool ComponentsAdded = false;

    TutorialBoostUsage();
    void Deserialize(const platform::Fields& f) override;
    void Start() override;
    void Update() override;

    // The lance button was pressed: point at an enemy. Further presses change nothing.
    void StepShift();
    // An armed lance removed its target: the tutorial is done, for every level.
    void Close();

    static bool CarriesLance();

private:
    platform::Ref<platform::Component> addedCanvas_, addedRaycaster_;
    platform::Ref<platform::GameObject> pulsed_;
    platform::Vector3 pulseBase_{1, 1, 1};
    void SetText(const char* key);
    void Pulse(platform::GameObject* target);
};

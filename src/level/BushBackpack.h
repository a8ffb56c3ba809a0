// BushBackpack: the backpack's tutorial in the first level. The first time it is enabled in a
// scene it raises the backpack above the tutorial panel and makes it pulse; when it is disabled it
// puts the backpack back and switches the pieces' drop effect on for good. It shows once per scene.
#pragma once
#include "platform/Component.h"
#include "platform/Object.h"

class BushBackpack : public platform::Component {
public:
    static constexpr const char* TutorialKeyBase = "Bush.Tutorial.Step.3.";
    static constexpr const char* PulseLevel = "Bush";
    static constexpr float PulseSlowdown = 28.0f;
    static constexpr float PulseGrowth = 0.02f;

    platform::Ref<platform::GameObject> BackpackUI;
    platform::Ref<platform::GameObject> TutorialPanel;
    platform::Ref<platform::GameObject> X2;
    platform::Ref<platform::GameObject> Ok;
    int SiblingIndexBackpackOriginal = 0;
    bool scale = false;  // the pulse is on

    BushBackpack();
    void Deserialize(const platform::Fields& f) override;
    void Awake() override;
    void OnEnable() override { AppearAction(); }
    void OnDisable() override { DisappearAction(); }
    void Update() override;

    void AppearAction();
    void DisappearAction();
    // The confirm button: ends the tutorial by disabling this holder.
    void Close() { gameObject().SetActive(false); }
};

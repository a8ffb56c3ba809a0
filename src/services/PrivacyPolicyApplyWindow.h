// PrivacyPolicyApplyWindow: the consent window. Until the player accepts or declines the privacy
// policy it shows on every start; accepting needs the acceptance box ticked. Either choice is
// stored and the window stays away afterwards; a decline also keeps analytics and push silent
// (Consent). The policy text ships with the game, so its "load" always succeeds a frame later.
#pragma once
#include <string>

#include "platform/Component.h"
#include "platform/Object.h"
#include "platform/Routine.h"

class PrivacyPolicyApplyWindow : public platform::Component {
public:
    static constexpr const char* PrefsKeyAppear = "PrivacyPolicyApplyWindow.Appear";
    static constexpr const char* PrefsKeyCancel = "PrivacyPolicyApplyWindow.Cancel";

    platform::Ref<platform::GameObject> Apply, Policy, Check;
    platform::Ref<platform::GameObject> PolicyEnterText, PolicyEnterTextButton, ApplyButton;
    platform::Ref<platform::GameObject> Window;
    // Shown when Accept is tapped before the box is ticked ("PrivacyPolicy.TickFirst").
    platform::Ref<platform::GameObject> TickHint;
    bool EnableWindowScaling = false;
    float ChangedSizeH = 0, WindowY = 0;
    bool LoadNextSceneOn = false;
    std::string NextScene;
    bool Test = false;
    bool TestOffOnCompile = true;

    // Either consent key is 1.
    static bool ChoiceStored();

    void ApplyPolicy();
    void CancelPolicy();
    void CheckConnection();
    void CheckBoxChanged();
    // Accept was tapped while the box is not ticked: the hint says what to do.
    void ExplainTickFirst();
    void ChangeWindowSize();
    void Init();

    bool PolicyLoaded() const { return isPoliticsLoaded_; }

    void Deserialize(const platform::Fields& f) override;
    PrivacyPolicyApplyWindow();
    void Start() override;
    void OnEnable() override;

private:
    bool isPoliticsLoaded_ = false;
    bool isPoliticsLoading_ = false;
    bool toogleValue_ = false;
    bool created_ = false;

    void SetInterfaceToCurrentState();
    platform::Routine LoadPolicyText();
    void LoadChosenScene();
};

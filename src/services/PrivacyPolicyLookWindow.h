// PrivacyPolicyLookWindow: the privacy policy as the settings show it, with the button that
// withdraws the acceptance. Withdrawing restarts the game at its first scene (or quits), where the
// consent window asks again unless a decline is stored.
#pragma once
#include "platform/Component.h"
#include "platform/Object.h"
#include "platform/Routine.h"

class PrivacyPolicyLookWindow : public platform::Component {
public:
    enum class AppBehaviour { Quit = 0, Reload = 1 };

    platform::Ref<platform::GameObject> PolicyContainer;
    platform::Ref<platform::GameObject> PolicyEnterText;
    AppBehaviour AppBehaviourAfterDenied = AppBehaviour::Reload;
    bool Test = false;
    bool TestOffOnCompile = true;

    PrivacyPolicyLookWindow();
    void DeniedPolicy();
    void CheckConnection();
    void Init();

    void Deserialize(const platform::Fields& f) override;
    void Start() override;

private:
    bool isPoliticsLoaded_ = false;
    bool isPoliticsLoading_ = false;

    void SetInterfaceToCurrentState();
    platform::Routine LoadPolicyText();
};

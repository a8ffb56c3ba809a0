/*
 * Shows either the policy container or a status line, decided by a loading and a loaded flag.
 * Start calls Init, which shows the loading line and starts LoadPolicyText; that routine sets the
 * flags a frame later and redraws. DeniedPolicy works apart from this: it deletes the acceptance
 * key that PrivacyPolicyApplyWindow stores, then reloads or quits.
 */
#include "services/PrivacyPolicyLookWindow.h"

#include "localization/PrivacyLocalizator.h"
#include "platform/Device.h"
#include "platform/Fields.h"
#include "platform/GameObject.h"
#include "platform/PlayerPrefs.h"
#include "platform/SceneManager.h"
#include "platform/ui/Text.h"
#include "services/PrivacyPolicyApplyWindow.h"

PrivacyPolicyLookWindow::PrivacyPolicyLookWindow() {
    Expose("DeniedPolicy", &PrivacyPolicyLookWindow::DeniedPolicy);
    Expose("CheckConnection", &PrivacyPolicyLookWindow::CheckConnection);
    Expose("Init", &PrivacyPolicyLookWindow::Init);
}

void PrivacyPolicyLookWindow::Deserialize(const platform::Fields& f) {
    f.Get("PolicyContainer", PolicyContainer);
    f.Get("PolicyEnterText", PolicyEnterText);
    int behaviour = static_cast<int>(AppBehaviourAfterDenied);
    f.Get("AppBehaviourAfterDenied", behaviour);
    // Checked as a plain number before the cast, so the enum never holds an unknown value: a 2 is
    // reported and the member keeps what it had, Reload by default.
    if (behaviour != static_cast<int>(AppBehaviour::Quit) && behaviour != static_cast<int>(AppBehaviour::Reload))
        f.Error("AppBehaviourAfterDenied", "expected 0 (quit) or 1 (reload)");
    else
        AppBehaviourAfterDenied = static_cast<AppBehaviour>(behaviour);
    f.Get("Test", Test);
    f.Get("TestOffOnCompile", TestOffOnCompile);
}

void PrivacyPolicyLookWindow::Start() {
    Init();
    if (TestOffOnCompile) Test = false;
}

void PrivacyPolicyLookWindow::Init() {
    isPoliticsLoading_ = true;
    SetInterfaceToCurrentState();
    StartCoroutine(LoadPolicyText());
}

// The flags change only after the frame's wait, so Init has already drawn the loading line by
// then.
platform::Routine PrivacyPolicyLookWindow::LoadPolicyText() {
    co_await platform::NextFrame();
    isPoliticsLoaded_ = true;
    isPoliticsLoading_ = false;
    SetInterfaceToCurrentState();
}

void PrivacyPolicyLookWindow::SetInterfaceToCurrentState() {
    bool ready = isPoliticsLoaded_ && !isPoliticsLoading_;
    // The container is switched before the status object is tested, so the policy still appears in
    // a scene without a status line. Once ready, the status object is hidden and the text set on
    // it below is not seen.
    if (PolicyContainer) PolicyContainer->SetActive(ready);
    if (!PolicyEnterText) return;
    PolicyEnterText->SetActive(!ready);
    if (auto* text = PolicyEnterText->GetComponent<platform::Text>())
        text->SetText(PrivacyLocalizator::GetTextValue(isPoliticsLoading_ ? "PrivacyPolicy.Loading"
                                                                          : "PrivacyPolicy.LostIntenetConnection"));
}

void PrivacyPolicyLookWindow::CheckConnection() {
    if (!isPoliticsLoaded_) Init();
}

// Only the acceptance is deleted. With Cancel at 0, ChoiceStored turns false and the consent
// window asks again; with Cancel at 1 it stays true.
void PrivacyPolicyLookWindow::DeniedPolicy() {
    platform::PlayerPrefs::DeleteKey(PrivacyPolicyApplyWindow::PrefsKeyAppear);
    // Saved before the reload or quit, so the withdrawal does not depend on what the shutdown
    // still writes.
    platform::PlayerPrefs::Save();
    if (AppBehaviourAfterDenied == AppBehaviour::Reload)
        platform::SceneManager::LoadScene(0);
    else
        platform::Device::Quit();
}

/*
 * Drives the window from three flags: policy loading, policy loaded and box ticked. Start either
 * skips to the next scene when a choice is stored or calls Init, which shows the loading state and
 * starts LoadPolicyText; a frame later that routine flips the flags. SetInterfaceToCurrentState
 * then derives texts and buttons from them. ApplyPolicy and CancelPolicy each store their own key,
 * hide the window and go on to the next scene if one is set. The scene's buttons reach the
 * handlers by the names exposed in the constructor.
 */
#include "services/PrivacyPolicyApplyWindow.h"

#include "localization/PrivacyLocalizator.h"
#include "platform/Fields.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/PlayerPrefs.h"
#include "platform/SceneManager.h"
#include "platform/sdk/AnalyticsSdk.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "services/ManagerNotify.h"

using platform::PlayerPrefs;

namespace {

// An unwired reference arrives as null and is skipped, so a scene may leave out some of the
// window's parts.
void SetUsable(platform::GameObject* object, bool on) {
    if (!object) return;
    if (auto* button = object->GetComponent<platform::Button>()) button->SetInteractable(on);
}

void SetShown(platform::GameObject* object, bool on) {
    if (object) object->SetActive(on);
}

}  // namespace

// The keys are independent: with the acceptance deleted and Cancel still 1 this stays true, and
// the window does not ask again.
bool PrivacyPolicyApplyWindow::ChoiceStored() {
    return PlayerPrefs::GetInt(PrefsKeyAppear, 0) == 1 || PlayerPrefs::GetInt(PrefsKeyCancel, 0) == 1;
}

void PrivacyPolicyApplyWindow::Deserialize(const platform::Fields& f) {
    f.Get("Apply", Apply);
    f.Get("Policy", Policy);
    f.Get("Check", Check);
    f.Get("PolicyEnterText", PolicyEnterText);
    f.Get("PolicyEnterTextButton", PolicyEnterTextButton);
    f.Get("ApplyButton", ApplyButton);
    f.Get("TickHint", TickHint);
    f.Get("Window", Window);
    f.Get("EnableWindowScaling", EnableWindowScaling);
    f.Get("ChangedSizeH", ChangedSizeH);
    f.Get("WindowY", WindowY);
    f.Get("LoadNextSceneOn", LoadNextSceneOn);
    f.Get("NextScene", NextScene);
    f.Get("Test", Test);
    f.Get("TestOffOnCompile", TestOffOnCompile);
}

PrivacyPolicyApplyWindow::PrivacyPolicyApplyWindow() {
    Expose("ApplyPolicy", &PrivacyPolicyApplyWindow::ApplyPolicy);
    Expose("CancelPolicy", &PrivacyPolicyApplyWindow::CancelPolicy);
    Expose("CheckConnection", &PrivacyPolicyApplyWindow::CheckConnection);
    Expose("CheckBoxChanged", &PrivacyPolicyApplyWindow::CheckBoxChanged);
    Expose("ChangeWindowSize", &PrivacyPolicyApplyWindow::ChangeWindowSize);
    Expose("Init", &PrivacyPolicyApplyWindow::Init);
}

void PrivacyPolicyApplyWindow::Start() {
    // Until this is set OnEnable does nothing, which keeps it from judging the window before Test
    // has its final value. Start calls it by hand at the end; later enables run the same check.
    created_ = true;
    if (LoadNextSceneOn && ChoiceStored()) {
        platform::SceneManager::LoadScene(NextScene);
        return;
    }
    Init();
    // Test keeps the window open despite a stored choice, but only with TestOffOnCompile false;
    // with both true, Test is cleared here and the stored choice hides the window.
    if (TestOffOnCompile) Test = false;
    OnEnable();
}

void PrivacyPolicyApplyWindow::OnEnable() {
    if (!created_) return;
    if (!Test && ChoiceStored()) gameObject().SetActive(false);
}

// The loading flag is set before the interface is drawn, so the first picture the player gets is
// the loading line. A repeated Init locks the buttons again until the routine has run.
void PrivacyPolicyApplyWindow::Init() {
    isPoliticsLoading_ = true;
    SetInterfaceToCurrentState();
    platform::Log::Info("Called");
    StartCoroutine(LoadPolicyText());
}

platform::Routine PrivacyPolicyApplyWindow::LoadPolicyText() {
    // Waiting a frame lets the loading state be seen and keeps the flags from changing inside
    // Init.
    co_await platform::NextFrame();
    isPoliticsLoaded_ = true;
    isPoliticsLoading_ = false;
    SetInterfaceToCurrentState();
}

void PrivacyPolicyApplyWindow::SetInterfaceToCurrentState() {
    auto line = [this](const char* key) {
        if (!PolicyEnterText) return;
        if (auto* text = PolicyEnterText->GetComponent<platform::Text>())
            text->SetText(PrivacyLocalizator::GetTextValue(key));
    };
    // Loaded alone is not enough: during a repeated Init both flags are true, and the window must
    // count as not ready. Apply and Policy are shown when ready, Check when not, so they never
    // appear together.
    bool ready = isPoliticsLoaded_ && !isPoliticsLoading_;
    line(isPoliticsLoading_ ? "PrivacyPolicy.Loading"
                            : (isPoliticsLoaded_ ? "PrivacyPolicy.PolicyText" : "PrivacyPolicy.LostIntenetConnection"));
    SetUsable(PolicyEnterTextButton.get(), ready);
    // The acceptance box rules the accept button once the policy is there.
    SetUsable(ApplyButton.get(), ready && toogleValue_);
    SetShown(Apply.get(), ready);
    SetShown(Policy.get(), ready);
    SetShown(Check.get(), !ready);
}

void PrivacyPolicyApplyWindow::ApplyPolicy() {
    // The box must be ticked: a tap that reached a disabled button from code changes nothing.
    if (!toogleValue_) return;
    PlayerPrefs::SetInt(PrefsKeyAppear, 1);
    // Saved before analytics starts and the scene changes, so the acceptance is already written
    // out if either step goes wrong.
    PlayerPrefs::Save();
    ManagerNotify::ConsentAccepted();
    platform::AnalyticsSdk::Start();
    gameObject().SetActive(false);
    LoadChosenScene();
}

// Declining needs neither a ticked box nor a loaded policy. Only the Cancel key is written; the
// acceptance key stays as it is.
void PrivacyPolicyApplyWindow::CancelPolicy() {
    PlayerPrefs::SetInt(PrefsKeyCancel, 1);
    PlayerPrefs::Save();
    platform::AnalyticsSdk::Discard();
    gameObject().SetActive(false);
    LoadChosenScene();
}

void PrivacyPolicyApplyWindow::LoadChosenScene() {
    // Without a scene to go to, the choice simply hides the window and the current scene goes on.
    if (LoadNextSceneOn && !NextScene.empty()) platform::SceneManager::LoadScene(NextScene);
}

void PrivacyPolicyApplyWindow::CheckConnection() {
    // Once the policy is there a retry would only lock the buttons for a frame, so it is ignored.
    if (isPoliticsLoaded_) return;
    Init();
}

// Flips its own flag instead of reading the box, so it must run once per change and the box must
// start unticked: the first call gives true, the second false. Unticking disables the accept
// button again but does not bring the hint back.
void PrivacyPolicyApplyWindow::CheckBoxChanged() {
    toogleValue_ = !toogleValue_;
    SetUsable(ApplyButton.get(), isPoliticsLoaded_ && toogleValue_);
    if (toogleValue_) SetShown(TickHint.get(), false);
}

void PrivacyPolicyApplyWindow::ExplainTickFirst() {
    // Before the policy is loaded the missing tick is not what holds the player up, so no hint is
    // given.
    if (toogleValue_ || !isPoliticsLoaded_) return;
    if (auto* hint = TickHint.get()) {
        if (auto* text = hint->GetComponent<platform::Text>())
            text->SetText(PrivacyLocalizator::GetTextValue("PrivacyPolicy.TickFirst"));
        hint->SetActive(true);
    }
}

void PrivacyPolicyApplyWindow::ChangeWindowSize() {
    if (!EnableWindowScaling || !Window) return;
    auto& rect = Window->rect();
    // Both anchors go to the parent's centre first; with them at one point, sizeDelta.y is the
    // height itself and anchoredPosition.y is measured from that centre. The width value is left
    // alone.
    rect.anchorMin = rect.anchorMax = {0.5f, 0.5f};
    rect.sizeDelta.y = ChangedSizeH;
    rect.anchoredPosition.y = WindowY;
}

/*
 * Steps through comic frames and then loads the home scene. Intro waits, reveals the starting
 * frame and opens the interactible gate, which Down and both skip methods need before they can
 * advance or load. currentFrame is the index of the last frame asked for, and Reveal turns it into
 * an active, animated object. Leaving for the start scene does not wait for that gate.
 */
#include "shell/Touch.h"

#include "platform/Device.h"
#include "platform/Fields.h"
#include "platform/GameObject.h"
#include "platform/Input.h"
#include "platform/SceneManager.h"
#include "platform/anim/Animator.h"
#include "platform/ui/Canvas.h"
#include "services/FirebaseSendAnalytics.h"

namespace {

constexpr float ReferenceHeight = 1280.0f;

void Report(const char* button) { FirebaseSendAnalytics::SendButtonEvent(platform::SceneManager::ActiveSceneName(), button); }

}  // namespace

void Touch::Deserialize(const platform::Fields& f) {
    f.Get("currentFrame", currentFrame);
    f.Get("interactible", interactible);
    f.Get("Canvas", Canvas);
    f.Get("Shadows", Shadows);
}

Touch::Touch() {
    Expose("Down", &Touch::Down);
    Expose("SkipComics", &Touch::SkipComics);
    Expose("Back", &Touch::Back);
    Expose("Skip1", &Touch::Skip1);
}

void Touch::Start() {
    StartCoroutine(Intro());
    if (Canvas)
        if (auto* scaler = Canvas->GetComponent<platform::CanvasScaler>())
            scaler->scaleFactor = static_cast<float>(platform::Device::ScreenHeight()) / ReferenceHeight;
}

platform::Routine Touch::Intro() {
    co_await platform::WaitForSeconds(IntroSeconds);
    Reveal(currentFrame);
    interactible = true;
}

void Touch::Reveal(int index) {
    // The index can come from scene data, so one out of range is ignored, as is an unset frame.
    if (index < 0 || index >= static_cast<int>(Shadows.size())) return;
    platform::GameObject* frame = Shadows[static_cast<size_t>(index)].get();
    if (!frame) return;
    frame->SetActive(true);
    if (auto* animator = frame->GetComponent<platform::Animator>()) animator->Play(AppearState);
}

void Touch::Down() {
    if (!interactible) return;
    ++currentFrame;
    // With three frames, Intro shows 0, two taps show 1 and 2, and the third makes 3 > 2 and
    // leaves. The cast to int matters for an empty list, where the limit must be -1 and not a huge
    // unsigned number.
    if (currentFrame > static_cast<int>(Shadows.size()) - 1) {
        Skip1();
        return;
    }
    Reveal(currentFrame);
}

void Touch::Skip1() {
    Report("End_Comic");
    // Taps after the last frame keep arriving here through Down; the async test stops them from
    // starting another load once one is under way.
    if (interactible && !loader_.async) StartCoroutine(loader_.Run(HomeScene, Canvas.get()));
}

void Touch::SkipComics() {
    Report("Skip_Comic");
    if (interactible) StartCoroutine(loader_.Run(HomeScene, Canvas.get()));
}

void Touch::Back() {
    platform::SceneManager::LoadScene(StartScene);
    Report("Back_Comic");
}

void Touch::LateUpdate() {
    if (!platform::Input::GetBackKeyDown() || platform::SceneManager::ActiveSceneName() != ComicsScene) return;
    Report("BackOnDevice_Comic");
    platform::SceneManager::LoadScene(StartScene);
}

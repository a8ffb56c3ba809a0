/*
 * Keeps the picked option in index until Apply hands it to Tasks and opens the task window.
 * SetIndex records and highlights the pick, a coroutine then unlocks the apply button, and a
 * PlayerPrefs flag stops Appear from showing the window again.
 */
#include "world/UIChoose.h"

#include "platform/Fields.h"
#include "platform/PlayerPrefs.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "world/Tasks.h"

namespace {

constexpr int WalkOption = 16;
constexpr int SwimOption = 14;
const platform::Color Chosen{1, 1, 1, 1};
// 195/255 is about 0.76, a grey that dims the option not picked.
const platform::Color Other{195 / 255.0f, 195 / 255.0f, 195 / 255.0f, 1};

void Tint(platform::GameObject* o, platform::Color c) {
    if (o)
        if (auto* img = o->GetComponent<platform::Image>()) img->color = c;
}

platform::Button* ApplyButton(platform::GameObject* o) { return o ? o->GetComponent<platform::Button>() : nullptr; }

}  // namespace

UIChoose::UIChoose() {
    Expose("Appear", [this](const platform::MessageArg&) { Appear(); });
    Expose("SetIndex", &UIChoose::SetIndex);
    Expose("Apply", &UIChoose::Apply);
}

void UIChoose::Deserialize(const platform::Fields& f) {
    f.Get("UITasks", UITasks);
    f.Get("ApplyBtn", ApplyBtn);
    f.Get("Task16_1Background", Task16_1Background);
    f.Get("Task16_2Background", Task16_2Background);
}

void UIChoose::Start() { StartCoroutine(EnableApply()); }

platform::Routine UIChoose::EnableApply() {
    auto* b = ApplyButton(ApplyBtn.get());
    if (!b || b->interactable()) co_return;
    while (!b->interactable()) {
        // The pick is polled, so one made 0.25 seconds after Start unlocks the button at about the
        // 0.4 second check.
        co_await platform::WaitForSeconds(CheckSeconds);
        if (index != -1) b->SetInteractable(true);
    }
}

bool UIChoose::Appear() {
    if (platform::PlayerPrefs::GetInt(AppliedKey, 0) != 0) return false;
    gameObject().SetActive(true);
    return true;
}

void UIChoose::SetIndex(int value) {
    // An index other than the two options is still stored, but leaves the tints unchanged.
    index = value;
    if (value == WalkOption) {
        Tint(Task16_1Background.get(), Chosen);
        Tint(Task16_2Background.get(), Other);
    } else if (value == SwimOption) {
        Tint(Task16_1Background.get(), Other);
        Tint(Task16_2Background.get(), Chosen);
    }
}

void UIChoose::Apply() {
    if (index == -1) return;
    Tasks* model = Tasks::instanceRef.get();
    if (!model) return;
    model->ChooseTask(index);
    gameObject().SetActive(false);
    // The flag is set before UITasks is activated, because its OnEnable may call Appear, which
    // must then return false.
    platform::PlayerPrefs::SetInt(AppliedKey, 1);
    if (UITasks) UITasks->SetActive(true);
}

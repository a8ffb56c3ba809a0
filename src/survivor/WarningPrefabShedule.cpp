/*
 * Turns the survivor's readings into a fading line of text that rotates through the active
 * warnings. Update compares the readings with two parallel lists, ids in States_ and localized
 * strings in StatesStrings_, which Track fills in step. Fade runs beside it as a coroutine, takes
 * the alpha from the clock and calls NextText when a fade cycle turns over. Both paths share the
 * index CurrentText, so ShowCurrentText checks its range before using it.
 */
#include "survivor/WarningPrefabShedule.h"

#include <algorithm>
#include <cmath>

#include "localization/Localizator.h"
#include "platform/Fields.h"
#include "platform/GameObject.h"
#include "platform/Mathf.h"
#include "platform/Time.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "survivor/PersonState.h"

void WarningPrefabShedule::Deserialize(const platform::Fields& fields) {
    fields.Get("WarningText", WarningText);
    fields.Get("WarningPanel", WarningPanel);
    fields.Get("CurrentText", CurrentText);
    fields.Get("Timer", Timer);
}

WarningPrefabShedule::WarningPrefabShedule() {
    Expose("StartAnimate", &WarningPrefabShedule::StartAnimate);
    Expose("ChangeTextForTime", &WarningPrefabShedule::ChangeTextForTime);
}

void WarningPrefabShedule::Start() {
    // The text is looked up only when the panel carries an Image; without one, Fade keeps waiting
    // and changes nothing.
    if (auto* panel = WarningPanel.get())
        if (auto* panelImage = panel->GetComponent<platform::Image>()) {
            image = panelImage;
            if (auto* line = WarningText.get()) text = line->GetComponent<platform::Text>();
        }
    StartAnimate();
    ShowCurrentText();
}

void WarningPrefabShedule::StartAnimate() { StartCoroutine(Fade()); }

void WarningPrefabShedule::Update() {
    // Visibility follows the list as the previous frame left it, because Track runs below, so a
    // new warning switches the strip on one frame later.
    bool any = !States_.empty();
    if (auto* line = WarningText.get()) line->SetActive(any);
    if (auto* panel = WarningPanel.get()) panel->SetActive(any);
    if (any) ShowCurrentText();

    Track(Loses::Bleeding, PersonState::GetBleeding(), "WarningPrefab.Bleeding");
    Track(Loses::Poison, PersonState::GetPoison(), "WarningPrefab.Poison");
    Track(Loses::Dry, PersonState::GetDry() <= WarningLevel, "WarningPrefab.Dry");
    Track(Loses::Hungry, PersonState::GetHungry() <= WarningLevel, "WarningPrefab.Hungry");
}

// Acts only when a condition changes, so calling it every frame adds no duplicates. If bleeding
// starts and then thirst, States_ is {0, 2}; when bleeding stops it becomes {2}.
void WarningPrefabShedule::Track(Loses warning, bool active, const char* key) {
    int id = static_cast<int>(warning);
    auto at = std::find(States_.begin(), States_.end(), id);
    if (active && at == States_.end()) {
        States_.push_back(id);
        StatesStrings_.push_back(Localizator::GetTextValue(key));
    } else if (!active && at != States_.end()) {
        States_.erase(at);
        auto textAt = std::find(StatesStrings_.begin(), StatesStrings_.end(), Localizator::GetTextValue(key));
        if (textAt != StatesStrings_.end()) StatesStrings_.erase(textAt);
    }
}

void WarningPrefabShedule::ShowCurrentText() {
    auto* line = WarningText.get();
    if (StatesStrings_.empty() || !line) return;
    // Track may have shortened the list since the index was set: at index 1 with one string left,
    // the first is shown instead of reading past the end.
    if (CurrentText < 0 || CurrentText >= static_cast<int>(StatesStrings_.size())) CurrentText = 0;
    if (auto* label = line->GetComponent<platform::Text>()) label->SetText(StatesStrings_[static_cast<size_t>(CurrentText)]);
}

void WarningPrefabShedule::NextText() {
    ++CurrentText;
    if (CurrentText >= static_cast<int>(StatesStrings_.size())) CurrentText = 0;
    ShowCurrentText();
}

void WarningPrefabShedule::ChangeTextForTime() {
    _Timer += platform::Time::DeltaTime();
    if (_Timer < Timer) return;
    _Timer = 0;
    NextText();
}

platform::Routine WarningPrefabShedule::Fade() {
    // PingPong climbs from 0 to 255 and back, so a cycle is 510 alpha steps, or 3.4 seconds at
    // speed 150.
    const float period = 2.0f * AlphaMax;
    // Starting from the cycle already under way keeps the first step from skipping a warning: at
    // 10 seconds the phase is 1500 and the cycle 2, and the text moves on once the phase reaches
    // 1530.
    fadeCycle_ = static_cast<long long>(std::floor(platform::Time::Now() * static_cast<float>(speed) / period));
    for (;;) {
        co_await platform::WaitForSeconds(FadeStepSeconds);
        if (!image) continue;
        float phase = platform::Time::Now() * static_cast<float>(speed);
        float alpha = std::floor(platform::Mathf::PingPong(phase, AlphaMax));
        // The strip's pictures are drawn shapes tinted by their colour, not painted art, so only
        // the alpha fades and each keeps its own colour.
        image->color.a = alpha / AlphaMax;
        if (auto* label = text.get()) label->color.a = alpha / AlphaMax;
        // The strip is fully faded out only for a few milliseconds, less than a frame, so a step can
        // miss the exact zero; the first step of each new fade cycle comes right after it instead,
        // while the strip is still all but invisible.
        long long cycle = static_cast<long long>(std::floor(phase / period));
        if (cycle != fadeCycle_) {
            fadeCycle_ = cycle;
            NextText();
        }
    }
}

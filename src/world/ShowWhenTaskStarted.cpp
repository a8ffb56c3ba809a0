/*
 * Apply sets each recipe's visibility from the mission progress held in Tasks, and Check repeats
 * it while the panel is open, so progress made meanwhile shows up. Each pass also counts the
 * recipes shown, and UpdateHint picks the hint's text from that count. The row is laid out again
 * only after a change or when it has not been placed yet.
 */
#include "world/ShowWhenTaskStarted.h"

#include "localization/LocalizedText.h"
#include "platform/Fields.h"
#include "platform/GameObject.h"
#include "world/Tasks.h"

void ShowWhenTaskStarted::Deserialize(const platform::Fields& f) {
    f.Get("Axe", Axe);
    f.Get("Torch", Torch);
    f.Get("Lance", Lance);
    f.Get("FruitDrink", FruitDrink);
    f.Get("FriedFish", FriedFish);
    f.Get("FriedMeat", FriedMeat);
    f.Get("Loop", Loop);
    f.Get("Harpoon", Harpoon);
    f.Get("Row", Row);
    f.Get("Spacing", Spacing);
}

void ShowWhenTaskStarted::OnEnable() {
    // Check waits before its first pass, so this call sets the recipes at once.
    Apply();
    StartCoroutine(Check());
}

bool ShowWhenTaskStarted::Revealed(const char* missionKey, int alwaysFromEpisode) {
    if (Tasks::CurrentEpisode >= alwaysFromEpisode) return true;
    const auto& list = Tasks::CurrentMissionsList;
    if (!list) return false;
    // Progress is compared by position: a mission at index 6 reveals its recipe from
    // CurrentMission 6 on. A name absent from the current list keeps the recipe hidden.
    for (size_t i = 0; i < list->size(); ++i)
        if ((*list)[i].Name == missionKey) return Tasks::CurrentMission >= static_cast<int>(i);
    return false;
}

void ShowWhenTaskStarted::Apply() {
    struct Entry {
        platform::Ref<platform::GameObject>* object;
        const char* mission;
        int episode;
    };
    const Entry entries[] = {{&Axe, "Tasks.Name.7", 2},       {&Torch, "Tasks.Name.14", 2},
                             {&Lance, "Tasks.Name.14", 2},    {&FruitDrink, "Tasks.Name.13", 2},
                             {&Harpoon, "Tasks.Name.2.2", 3}, {&FriedFish, "Tasks.Name.2.3", 3},
                             {&Loop, "Tasks.Name.2.5", 3},    {&FriedMeat, "Tasks.Name.2.6", 3}};
    bool changed = false;
    int shown = 0;
    for (const Entry& e : entries)
        if (platform::GameObject* o = e.object->get()) {
            bool on = Revealed(e.mission, e.episode);
            if (o->activeSelf() != on) {
                o->SetActive(on);
                changed = true;
            }
            shown += on ? 1 : 0;
        }
    // The first pass places the row even if each recipe already had the right state.
    if (changed || !rowPlaced_) CloseUpRow();
    shownNow_ = shown;
}

void ShowWhenTaskStarted::UpdateHint() {
    // A tab with no recipe revealed yet says where its recipes come from instead of asking for a tap.
    int hasAny = shownNow_ > 0 ? 1 : 0;
    // The starting -1 equals neither 0 nor 1, so the first check writes the hint; later ones write
    // it only on a change.
    if (hasAny == hadAny_) return;
    hadAny_ = hasAny;
    if (platform::GameObject* h = gameObject().Find("Hint"))
        if (auto* hint = h->GetComponent<LocalizedText>()) hint->setKey(hasAny ? ChooseKey : NoRecipesKey);
}

void ShowWhenTaskStarted::CloseUpRow() {
    std::vector<platform::GameObject*> shown;
    float width = 0;
    for (auto& ref : Row)
        if (platform::GameObject* o = ref.get(); o && o->activeSelf() && o->IsUI()) {
            width += (shown.empty() ? 0 : Spacing) + o->rect().sizeDelta.x;
            shown.push_back(o);
        }
    rowPlaced_ = true;
    if (shown.empty()) return;
    // Anchored at the row's middle: the first recipe starts half the row's width to the left.
    float x = -width / 2;
    // Widths 100, 100 and 80 with a spacing of 10 make a row of 300; the centres fall at -100, 10
    // and 110.
    for (platform::GameObject* o : shown) {
        float w = o->rect().sizeDelta.x;
        o->rect().anchoredPosition.x = x + w / 2;
        x += w + Spacing;
    }
}

platform::Routine ShowWhenTaskStarted::Check() {
    for (;;) {
        co_await platform::WaitForSeconds(CheckSeconds);
        Apply();
        UpdateHint();
    }
}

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
}

void ShowWhenTaskStarted::OnEnable() { StartCoroutine(Check()); }

bool ShowWhenTaskStarted::Revealed(const char* missionKey, int alwaysFromEpisode) {
    if (Tasks::CurrentEpisode >= alwaysFromEpisode) return true;
    const auto& list = Tasks::CurrentMissionsList;
    if (!list) return false;
    for (size_t i = 0; i < list->size(); ++i)
        if ((*list)[i].Name == missionKey) return Tasks::CurrentMission >= static_cast<int>(i);
    return false;
}

platform::Routine ShowWhenTaskStarted::Check() {
    struct Entry {
        platform::Ref<platform::GameObject>* object;
        const char* mission;
        int episode;
    };
    const Entry entries[] = {{&Axe, "Tasks.Name.7", 2},       {&Torch, "Tasks.Name.14", 2},
                             {&Lance, "Tasks.Name.14", 2},    {&FruitDrink, "Tasks.Name.13", 2},
                             {&Harpoon, "Tasks.Name.2.2", 3}, {&FriedFish, "Tasks.Name.2.3", 3},
                             {&Loop, "Tasks.Name.2.5", 3},    {&FriedMeat, "Tasks.Name.2.6", 3}};
    // A tab with no recipe revealed yet says where its recipes come from instead of asking for a tap.
    LocalizedText* hint = nullptr;
    if (platform::GameObject* h = gameObject().Find("Hint")) hint = h->GetComponent<LocalizedText>();
    int hadAny = -1;  // unknown before the first check
    for (;;) {
        co_await platform::WaitForSeconds(CheckSeconds);
        int shown = 0;
        for (const Entry& e : entries)
            if (platform::GameObject* o = e.object->get()) {
                bool on = Revealed(e.mission, e.episode);
                if (o->activeSelf() != on) o->SetActive(on);
                shown += on ? 1 : 0;
            }
        int hasAny = shown > 0 ? 1 : 0;
        if (hint && hasAny != hadAny) hint->setKey(hasAny ? ChooseKey : NoRecipesKey);
        hadAny = hasAny;
    }
}

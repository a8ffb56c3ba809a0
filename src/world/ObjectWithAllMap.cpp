/*
 * Reacts to flags in PlayerPrefs that it does not write itself: Start shows the rate window if its
 * flag is 1, and Update plays the new-task state while either task flag is 1.
 */
#include "world/ObjectWithAllMap.h"

#include <string>

#include "platform/Fields.h"
#include "platform/GameObject.h"
#include "platform/PlayerPrefs.h"
#include "platform/anim/Animator.h"
#include "services/ADS.h"
#include "services/RatePanel.h"

using platform::PlayerPrefs;

void ObjectWithAllMap::Deserialize(const platform::Fields& f) {
    f.Get("RatePanel", RatePanel);
    f.Get("tasks", tasks);
}

void ObjectWithAllMap::Start() {
    if (PlayerPrefs::GetInt(std::string(ADS::ShowWhenLeaveKey), 0) != 1) return;
    // The member RatePanel hides the class of the same name, hence the :: below.
    if (auto* window = RatePanel.get())
        if (auto* rate = window->GetComponent<::RatePanel>()) rate->AppearPanel();
}

void ObjectWithAllMap::Update() {
    auto* animator = tasks ? tasks->GetComponent<platform::Animator>() : nullptr;
    if (!animator) return;
    if (PlayerPrefs::GetInt(std::string(NewTaskKey), 0) == 1) animator->Play(NewTaskState);
    if (PlayerPrefs::GetInt(std::string(NewDailyKey), 0) == 1) animator->Play(NewTaskState);
}

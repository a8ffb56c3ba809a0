#include "tutorials/TutorialMission.h"

#include "world/Tasks.h"

bool TutorialMission::CurrentIs(std::string_view key) {
    const auto& list = Tasks::CurrentMissionsList;
    if (!list || Tasks::CurrentMission < 0 || Tasks::CurrentMission >= static_cast<int>(list->size())) return false;
    return (*list)[Tasks::CurrentMission].Name == key;
}

int TutorialMission::Episode() { return Tasks::CurrentEpisode; }

bool TutorialMission::Holds(std::initializer_list<std::pair<Kind, int>> stock) {
    for (auto& [kind, amount] : stock)
        if (PersonResources::GetResource(kind) < amount) return false;
    return true;
}

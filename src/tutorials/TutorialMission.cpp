/*
 * Answers the tutorials' questions from the shared mission state and the stock, and closes the
 * storage's item card on request. It keeps no state of its own.
 */
#include "tutorials/TutorialMission.h"

#include "camp/Storage.h"
#include "platform/Engine.h"
#include "world/Tasks.h"

bool TutorialMission::CurrentIs(std::string_view key) {
    const auto& list = Tasks::CurrentMissionsList;
    if (!list || Tasks::CurrentMission < 0 || Tasks::CurrentMission >= static_cast<int>(list->size())) return false;
    return (*list)[Tasks::CurrentMission].Name == key;
}

int TutorialMission::Episode() { return Tasks::CurrentEpisode; }

bool TutorialMission::Holds(std::initializer_list<std::pair<Kind, int>> stock) {
    // An amount exactly met is enough, and an empty list is held.
    for (auto& [kind, amount] : stock)
        if (PersonResources::GetResource(kind) < amount) return false;
    return true;
}

void TutorialMission::CloseItemCardAfter(const std::string& done) {
    const std::string card = "ItemPreview/Card/";
    // The card test must come first: a path that passes it has at least 17 characters, so size() -
    // 6 cannot wrap around. A path ending in "/Close" leaves the storage alone.
    if (done.find(card) == std::string::npos || done.compare(done.size() - 6, 6, "/Close") == 0) return;
    for (auto* storage : platform::FindObjectsOfType<Storage>())
        if (storage->gameObject().activeInHierarchy()) storage->ButtonCloseEquipPreview();
}

// TutorialMission: what the tutorials and their launchers read of the missions
// and the stock. With no mission list loaded (a fresh process, or right after a
// progress reset) no mission is current, so every condition that names a
// mission is false.
#pragma once
#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>

#include "survivor/PersonResources.h"

class TutorialMission {
public:
    TutorialMission() = delete;

    using Kind = PersonResources::AvailibleResources;

    // The current mission's name key is `key`; false without a list or with an
    // index outside it.
    static bool CurrentIs(std::string_view key);
    static int Episode();
    // Every listed kind is held at least in the listed amount.
    static bool Holds(std::initializer_list<std::pair<Kind, int>> stock);
    // A step done on the storage's item card (eat, drink, equip) closes that card, so that the
    // guide's next words and the grid behind it are not covered.
    static void CloseItemCardAfter(const std::string& doneTargetPath);
};

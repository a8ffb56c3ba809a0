// StartWindow: the new-game confirmation window of the start screen, and the one definition of a
// new game: fresh vitals, stored, then the opening comics. A new game keeps the inventory, the
// missions, the map, the coma, the carried boosts and the tutorial steps as they are.
#pragma once
#include "platform/Component.h"

class StartWindow : public platform::Component {
public:
    static constexpr const char* LoadAvailableKey = "loadIsAvailible";
    static constexpr const char* ComicsScene = "Comics";
    static constexpr int NewGameThirst = 95;
    static constexpr int NewGameHunger = 95;
    static constexpr int NewGameHealth = 98;
    static constexpr int NewGameEnergy = 100;

    // Shows the confirmation once a game has been started, else starts one at once.
    void Appear();
    void YesBtn();
    void Disappear();

    static void Yes();

    StartWindow();
};

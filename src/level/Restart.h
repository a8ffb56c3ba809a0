// Restart: the level's restart button. It shows the stamina price of the location, is usable only
// while the survivor can pay it and is alive, and starts the level afresh for that price; the
// backpack and goals of the abandoned run are lost.
#pragma once
#include "platform/Component.h"
#include "platform/Object.h"

class Restart : public platform::Component {
public:
    // "{0} stamina" in the player's language, {0} the price of a new attempt.
    static constexpr const char* PriceKey = "Level.Restart.Price";

    platform::Ref<platform::GameObject> TextRestart;  // the price label (a rich text)
    platform::Ref<platform::GameObject> BtnRestart;   // the button

    Restart();
    void Deserialize(const platform::Fields& f) override;
    void Start() override;
    void Update() override;
    // Reloads the active scene at once and charges the price; refused (and the button switched
    // off) when the stamina is short or the survivor is in a coma.
    void RestartBtn();

    static bool CanPay();
};

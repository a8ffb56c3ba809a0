// TutorialGate: the current steps of the main and the beach tutorial, as the survivor's windows and
// the camp read them to keep things shut or free while a new player is led through the game.
// The tutorials fill `hooks` at registration (RegisterTutorialComponents); unfilled, both read as
// a fresh tutorial's first step.
#pragma once
#include <functional>

class TutorialGate {
public:
    static constexpr int FreshStep = 1;

    struct Hooks {
        std::function<int()> mainStep;  // TutorialConstructor
        std::function<int()> seaStep;   // TutorialConstructorSea
    };
    // Wiring, not state: no reset empties it.
    static inline Hooks hooks;

    static int MainStep() { return hooks.mainStep ? hooks.mainStep() : FreshStep; }
    static int SeaStep() { return hooks.seaStep ? hooks.seaStep() : FreshStep; }
};

// TutorialConstructor: the main camp tutorial's step counter, which other screens read as a gate
// (the energy window stays shut before step 20). The step only ever moves forward one at a time,
// when the action the current step asks for has been done; it never skips or goes back.
#pragma once
#include <string_view>

#include "platform/Component.h"

class TutorialConstructor : public platform::Component {
public:
    static constexpr int FirstStep = 1;
    static constexpr std::string_view StepKey = "TutorialConstructor.Step";

    // Counted from 1: at process start, when nothing is stored and after a progress reset.
    static int Step;

    // A stored step below 1 is a damaged save: it loads as 1, with one log line.
    static void LoadStep();
    static void SaveStep();
    static void Reset() { Step = FirstStep; }

    // Acts only for the current step: the step advances by one and is stored. Any other index is
    // an action of another step and is ignored.
    void ActionComplited(int StepIndex);

    TutorialConstructor();
    void Awake() override;
};

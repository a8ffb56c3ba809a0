/*
 * Moves the tutorial only when a call completes its current step, then prepares the step just
 * reached. ActionComplited filters the calls, and AfterAdvance unlocks the map button or picks a
 * chest as the target.
 */
#include "tutorials/TutorialConstructorSea.h"

#include "platform/Fields.h"
#include "platform/ui/Button.h"
#include "world/EventScript.h"
#include "world/TouchCase.h"

const TutorialStepEngine::Config& TutorialConstructorSea::Settings() const {
    static const Config config{ClassName, Form::Gating, 11, "", true, true, true};
    return config;
}

void TutorialConstructorSea::Deserialize(const platform::Fields& f) {
    TutorialStepEngine::Deserialize(f);
    f.Get("Map", Map);
    f.Get("EventObj", EventObj);
}

void TutorialConstructorSea::ActionComplited(int StepIndex) {
    // A scene event can fire for a step already passed; with Step at 4, a call for step 3 is
    // ignored.
    if (!gameObject().activeSelf() || StepIndex != Step) return;
    Complete(StepIndex);
}

void TutorialConstructorSea::AfterAdvance() {
    if (Step == MapStep)
        if (auto* map = Map.get()) map->SetInteractable(true);
    // Steps count from 1 and the list from 0, so step 3 is entry 2. The bound keeps a shorter list
    // from being indexed past its end.
    if (Step == ChestStep && ChestStep <= StepCount()) {
        // The last chest still closed in this period becomes the step's target; with every chest
        // open the step keeps its own.
        auto* events = EventObj ? EventObj->GetComponent<EventScript>() : nullptr;
        if (!events) return;
        for (auto& chest : events->Cases) {
            auto* touch = chest ? chest->GetComponent<TouchCase>() : nullptr;
            if (touch && !touch->IsOpenThis && touch->FictiveObject)
                ObjectsSteps[ChestStep - 1].PointerObject = touch->FictiveObject;
        }
    }
}

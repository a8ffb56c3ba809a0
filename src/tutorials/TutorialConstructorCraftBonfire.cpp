/*
 * Configures the cooking tutorial, tests its start condition and protects the scale of highlighted
 * UI targets. The scale is saved before a step's frame is built and put back before the frame is
 * removed.
 */
#include "tutorials/TutorialConstructorCraftBonfire.h"

using Kind = TutorialMission::Kind;

const TutorialStepEngine::Config& TutorialConstructorCraftBonfire::Settings() const {
    static const Config config{ClassName, Form::RaisedCanvas, 10, "BonfireCooking_TutorStep", true, true, true};
    return config;
}

bool TutorialConstructorCraftBonfire::ConditionHolds() {
    return TutorialMission::CurrentIs(MissionKey) &&
           TutorialMission::Holds({{Kind::Water, 3}, {Kind::Branches, 2}, {Kind::Fruits, 1}});
}

TutorialConstructorCraftBonfire::TutorialConstructorCraftBonfire() {
    Expose("AppearPoint", &TutorialConstructorCraftBonfire::AppearPoint);
}

// Tests the mission alone, unlike ConditionHolds, so it can switch the object on without the stock
// being held.
void TutorialConstructorCraftBonfire::AppearPoint() {
    if (TutorialMission::CurrentIs(MissionKey)) gameObject().SetActive(true);
}

void TutorialConstructorCraftBonfire::BeforeFrame(const StepStruct& step, platform::GameObject* target) {
    if (!step.HaveScale || !target || !target->IsUI()) return;
    originalXScale = target->transform.localScale.x;
    originalYScale = target->transform.localScale.y;
    originalZScale = target->transform.localScale.z;
    scaleEnabled = true;
}

// The guard mirrors BeforeFrame; if the two differed, a target could be given a scale saved from
// another one or the initial 1, 1, 1.
void TutorialConstructorCraftBonfire::BeforeRemoval(const StepStruct& step, platform::GameObject* target) {
    if (!step.HaveScale || !target || !target->IsUI()) return;
    scaleEnabled = false;
    target->transform.localScale = {originalXScale, originalYScale, originalZScale};
}

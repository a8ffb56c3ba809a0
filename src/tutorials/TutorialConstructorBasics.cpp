/*
 * Configures the basics tutorial, restores its step at creation and lets a message switch it on.
 */
#include "tutorials/TutorialConstructorBasics.h"

#include "tutorials/TutorialMission.h"

TutorialConstructorBasics::TutorialConstructorBasics() {
    Expose("AppearPoint", &TutorialConstructorBasics::AppearPoint);
}

const TutorialStepEngine::Config& TutorialConstructorBasics::Settings() const {
    static const Config config{ClassName, Form::RaisedCanvas, 11, "Main_TutorStep", true, false, false};
    return config;
}

void TutorialConstructorBasics::Awake() {
    InitTutorialObjects();
    LoadStep();
    // The step must be loaded first: with a StepCount() of 12, a stored step of 11 or more hides
    // the object.
    if (Step >= StepCount() - 1) gameObject().SetActive(false);
}

void TutorialConstructorBasics::Start() { FirstRun(false); }

void TutorialConstructorBasics::AppearPoint() {
    if (TutorialMission::CurrentIs(MissionKey)) gameObject().SetActive(true);
}

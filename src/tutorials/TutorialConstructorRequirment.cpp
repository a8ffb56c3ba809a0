/*
 * Keeps the first step aimed at a cell that is created at run time, and lets an image catch taps
 * only while that step is up. Update looks the cell up again each frame and writes it into the
 * step list, AfterFrame turns the image's raycasts on, and ActionComplited turns them off.
 */
#include "tutorials/TutorialConstructorRequirment.h"

#include "level/UIReward.h"
#include "platform/Fields.h"
#include "platform/ui/Image.h"

const TutorialStepEngine::Config& TutorialConstructorRequirment::Settings() const {
    static const Config config{ClassName, Form::GatingAndRaised, 11, "", true, true, true};
    return config;
}

void TutorialConstructorRequirment::Deserialize(const platform::Fields& f) {
    TutorialStepEngine::Deserialize(f);
    f.Get("TutorialRequirmentSkip", TutorialRequirmentSkip);
}

void TutorialConstructorRequirment::Start() { FirstRun(false); }

void TutorialConstructorRequirment::Update() {
    TutorialStepEngine::Update();
    // The loop writes straight into entry 0, so an empty step list must end the method here.
    if (ObjectsSteps.empty() || !Canvas) return;
    // The last laid-out requirement cell wins, inactive ones included.
    for (auto* cell : Canvas->GetComponentsInChildren<UIReward>(true))
        if (cell->gameObject().name() == CellName) ObjectsSteps[0].PointerObject = &cell->gameObject();
}

void TutorialConstructorRequirment::AfterFrame(int step) {
    if (step == 1)
        if (auto* skip = TutorialRequirmentSkip.get()) skip->raycastTarget = true;
}

void TutorialConstructorRequirment::ActionComplited(int StepIndex) {
    // A repeated or late call does nothing: with Step at 2, a second call for step 1 returns here
    // and cannot advance the tutorial twice.
    if (!gameObject().activeSelf() || StepIndex != Step) return;
    Complete(StepIndex);
    if (auto* skip = TutorialRequirmentSkip.get()) skip->raycastTarget = false;
}

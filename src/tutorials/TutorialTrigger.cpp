/*
 * Polls on every update until its optional conditions on scene objects hold, then reports Step as
 * done, once, to the step engines on the Tutorial object.
 */
#include "tutorials/TutorialTrigger.h"

#include "platform/Fields.h"
#include "tutorials/TutorialStepEngine.h"

void TutorialTrigger::Deserialize(const platform::Fields& f) {
    f.Get("Tutorial", Tutorial);
    f.Get("When", When);
    f.Get("UnlessShown", UnlessShown);
    f.Get("Step", Step);
}

void TutorialTrigger::Update() {
    if (fired_) return;
    platform::GameObject* tutorial = Tutorial.get();
    if (!tutorial) return;
    // An unset When or UnlessShown imposes no condition.
    if (When && !When->activeInHierarchy()) return;
    if (UnlessShown && UnlessShown->activeInHierarchy()) return;
    fired_ = true;
    for (auto* t : tutorial->GetComponents<TutorialStepEngine>()) t->ActionComplited(Step);
}

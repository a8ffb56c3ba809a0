/*
 * Decides at start whether the tutorial may run, and keeps the scale of a scaled UI target around
 * the time it is shown. Awake prepares the objects, Start checks the conditions and the stored
 * step before it shows a frame, and the two Before hooks store and restore the scale as a pair.
 */
#include "tutorials/TutorialConstructorTasks.h"

#include "platform/Fields.h"
#include "platform/ui/Text.h"
#include "tutorials/TutorialMission.h"

TutorialConstructorTasks::TutorialConstructorTasks() { Expose("AppearPoint", &TutorialConstructorTasks::AppearPoint); }

const TutorialStepEngine::Config& TutorialConstructorTasks::Settings() const {
    static const Config config{ClassName, Form::RaisedCanvas, 1, "QuestsAndBuild_TutorStep", true, true, true};
    return config;
}

void TutorialConstructorTasks::Deserialize(const platform::Fields& f) {
    TutorialStepEngine::Deserialize(f);
    f.Get("FreeText", FreeText);
}

void TutorialConstructorTasks::Awake() { InitTutorialObjects(); }

void TutorialConstructorTasks::Start() {
    // Both conditions must hold: 9 branches turn the object off even when the reward has been
    // paid, 10 let it go on.
    if (platform::PlayerPrefs::GetInt(BushRewardKey, 0) == 0 ||
        PersonResources::GetResource(TutorialMission::Kind::Branches) < BranchesNeeded)
        gameObject().SetActive(false);
    if (!gameObject().activeSelf()) return;
    LoadStep();
    // The last two steps count as finished: with 8 steps, a stored 7 or 8 turns the object off and
    // a stored 6 resumes.
    if (Step >= StepCount() - 1) {
        gameObject().SetActive(false);
        return;
    }
    if (auto* text = FreeText.get(); text && text->GetComponent<platform::Text>()) text->SetActive(true);
    FirstRun(false);
}

// For that one step the engine's own FindParent is skipped; every other step uses it unchanged.
void TutorialConstructorTasks::FindParent(platform::GameObject* child) {
    if (Step == StepWithoutAncestors) return;
    TutorialStepEngine::FindParent(child);
}

// Tests the mission alone; the reward and the branches are tested in Start.
void TutorialConstructorTasks::AppearPoint() {
    if (TutorialMission::CurrentIs(MissionKey)) gameObject().SetActive(true);
}

void TutorialConstructorTasks::BeforeFrame(const StepStruct& step, platform::GameObject* target) {
    if (!step.HaveScale || !target || !target->IsUI()) return;
    originalXScale = target->transform.localScale.x;
    originalYScale = target->transform.localScale.y;
    originalZScale = target->transform.localScale.z;
    scaleEnabled = true;
}

// Makes the same tests as BeforeFrame, so a scale is put back only on a kind of target whose scale
// was stored. A change to one condition needs the same change in the other.
void TutorialConstructorTasks::BeforeRemoval(const StepStruct& step, platform::GameObject* target) {
    if (!step.HaveScale || !target || !target->IsUI()) return;
    scaleEnabled = false;
    target->transform.localScale = {originalXScale, originalYScale, originalZScale};
}

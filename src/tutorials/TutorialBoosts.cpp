/*
 * Configures the boosts tutorial and decides in Awake whether its object stays on.
 */
#include "tutorials/TutorialBoosts.h"

#include "tutorials/TutorialMission.h"

using Kind = TutorialMission::Kind;

const TutorialStepEngine::Config& TutorialBoosts::Settings() const {
    static const Config config{ClassName, Form::RaisedCanvas, 1, "StoneCrafting_TutorStep", true, true, true};
    return config;
}

void TutorialBoosts::Awake() {
    if (!TutorialMission::CurrentIs(MissionKey) ||
        !TutorialMission::Holds(
            {{Kind::PieceOfMetal, MetalNeeded}, {Kind::Branches, BranchesNeeded}, {Kind::Rope, RopeNeeded}}))
        gameObject().SetActive(false);
    // Setup and loading run even after the object was switched off above; the test below needs the
    // loaded Step and can only hide the object, not show it again.
    InitTutorialObjects();
    LoadStep();
    if (Step >= StepCount() - 1) gameObject().SetActive(false);
}

void TutorialBoosts::Start() { FirstRun(false); }

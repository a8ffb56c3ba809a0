/*
 * Loads the stored step in Awake and shows the first frame in Start, provided the object is still
 * on.
 */
#include "tutorials/TutorialMap.h"

#include "tutorials/TutorialMission.h"

const TutorialStepEngine::Config& TutorialMap::Settings() const {
    static const Config config{ClassName, Form::RaisedCanvas, 1, "Equip_TutorStep", true, true, true};
    return config;
}

void TutorialMap::Deserialize(const platform::Fields& f) {
    TutorialStepEngine::Deserialize(f);
    f.Get("BuildingWindow", BuildingWindow);
}

void TutorialMap::Awake() {
    if (TutorialMission::Episode() != 1) return;
    InitTutorialObjects();
    LoadStep();
    // With 6 steps, a stored 5 or 6 turns the object off here, and Start then finds it inactive
    // and shows no frame.
    if (Step >= StepCount() - 1) gameObject().SetActive(false);
}

void TutorialMap::Start() {
    if (TutorialMission::Episode() == 1 && gameObject().activeSelf()) FirstRun(false);
}

/*
 * Runs the equip tutorial from its stored step and marks it as used when it closes. Start tests
 * the mission, the stock and the step in turn before the first frame; after that the hooks keep
 * one window shut, close the item card after a step done on it, and store the progress.
 */
#include "tutorials/TutorialEquip.h"

#include "platform/Engine.h"
#include "platform/Fields.h"
#include "tutorials/TutorialMission.h"

const TutorialStepEngine::Config& TutorialEquip::Settings() const {
    static const Config config{ClassName, Form::RaisedCanvas, 1, "Equip_TutorStep", true, true, true};
    return config;
}

void TutorialEquip::Deserialize(const platform::Fields& f) {
    TutorialStepEngine::Deserialize(f);
    f.Get("BuildingWindow", BuildingWindow);
}

void TutorialEquip::Awake() {
    if (TutorialMission::Episode() != 1) return;
    if (platform::PlayerPrefs::GetInt(OnceFlag, 0) == 1) platform::Destroy(&gameObject());
    InitTutorialObjects();
}

void TutorialEquip::Start() {
    if (TutorialMission::Episode() != 1) return;
    if (!TutorialMission::CurrentIs(MissionKey) || !TutorialMission::Holds({{TutorialMission::Kind::Lance, 1}}))
        gameObject().SetActive(false);
    if (!gameObject().activeSelf()) return;
    LoadStep();
    // With 5 steps, a stored 4 or 5 counts as finished and shows nothing; a stored 3 resumes.
    if (Step >= StepCount() - 1) {
        gameObject().SetActive(false);
        return;
    }
    FirstRun(false);
}

void TutorialEquip::AfterFrame(int) {
    if (auto* w = BuildingWindow.get()) w->SetActive(false);
}

// Step already names the next step here, so the one just done is entry Step - 2: after step 2,
// Step is 3 and the entry is 1.
void TutorialEquip::AfterAdvance() {
    // Equipped: the item's card closes and the storage shows the slot it went to.
    if (Step >= 2) TutorialMission::CloseItemCardAfter(ObjectsSteps[Step - 2].TargetPath);
}

// The flag is set on closing, not on completion, so leaving halfway also uses up the single run. A
// pause sets it even when the object is off.
void TutorialEquip::StoreOnClose(Closing why) {
    if ((gameObject().activeSelf() || why == Closing::Pause) && platform::PlayerPrefs::GetInt(OnceFlag, 0) == 0) {
        platform::PlayerPrefs::SetInt(OnceFlag, 1);
        platform::Log::Info("Setted");
    }
    SaveStep();
}

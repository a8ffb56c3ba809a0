#include "tutorials/TutorialConstructor.h"

#include <string>

#include "platform/Log.h"
#include "platform/PlayerPrefs.h"

using platform::PlayerPrefs;

int TutorialConstructor::Step = TutorialConstructor::FirstStep;

void TutorialConstructor::LoadStep() {
    int stored = PlayerPrefs::GetInt(StepKey, FirstStep);
    if (stored < FirstStep) {
        platform::Log::Warning("TutorialConstructor: stored step " + std::to_string(stored) + " is below " +
                               std::to_string(FirstStep) + "; the tutorial starts over");
        stored = FirstStep;
    }
    Step = stored;
}

void TutorialConstructor::SaveStep() { PlayerPrefs::SetInt(StepKey, Step); }

void TutorialConstructor::ActionComplited(int StepIndex) {
    if (StepIndex != Step) return;
    ++Step;
    SaveStep();
}

TutorialConstructor::TutorialConstructor() { Expose("ActionComplited", &TutorialConstructor::ActionComplited); }

void TutorialConstructor::Awake() { LoadStep(); }

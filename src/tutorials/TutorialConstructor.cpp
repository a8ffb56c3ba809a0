/*
 * Holds the main tutorial's settings and widens the shared reset to other tutorials' progress.
 */
#include "tutorials/TutorialConstructor.h"

#include "tutorials/TutorialProgress.h"

const TutorialStepEngine::Config& TutorialConstructor::Settings() const {
    static const Config config{ClassName, Form::Gating, 11, "", false, true, true, false};
    return config;
}

void TutorialConstructor::Reset() {
    // The qualified name reaches the base version; a plain Reset() here would call itself without
    // end.
    TutorialOf<TutorialConstructor>::Reset();
    TutorialProgress::ResetProgress();
}

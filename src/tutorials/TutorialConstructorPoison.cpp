/*
 * Names the class to the engine and picks the gating form, leaving the other settings at their
 * defaults.
 */
#include "tutorials/TutorialConstructorPoison.h"

const TutorialStepEngine::Config& TutorialConstructorPoison::Settings() const {
    static const Config config{ClassName, Form::Gating};
    return config;
}

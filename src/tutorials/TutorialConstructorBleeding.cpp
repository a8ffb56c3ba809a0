/*
 * Supplies the gating form under this class's name, with the remaining settings at their defaults.
 */
#include "tutorials/TutorialConstructorBleeding.h"

const TutorialStepEngine::Config& TutorialConstructorBleeding::Settings() const {
    static const Config config{ClassName, Form::Gating};
    return config;
}

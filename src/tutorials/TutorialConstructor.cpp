#include "tutorials/TutorialConstructor.h"

const TutorialStepEngine::Config &TutorialConstructor::Settings() const {
  static const Config config{ClassName, Form::Gating};
  return config;
}

#include "tutorials/TutorialConstructorSea.h"

#include "platform/Fields.h"
#include "platform/ui/Button.h"

const TutorialStepEngine::Config& TutorialConstructorSea::Settings() const {
    static const Config config{ClassName, Form::Gating, 11, "", true, true, true};
    return config;
}

void TutorialConstructorSea::Deserialize(const platform::Fields& f) {
    TutorialStepEngine::Deserialize(f);
    f.Get("Map", Map);
    f.Get("EventObj", EventObj);
}

void TutorialConstructorSea::ActionComplited(int StepIndex) {
    if (!gameObject().activeSelf() || StepIndex != Step) return;
    Complete(StepIndex);
}

void TutorialConstructorSea::AfterAdvance() {
    if (Step == MapStep)
        if (auto* map = Map.get()) map->SetInteractable(true);
}

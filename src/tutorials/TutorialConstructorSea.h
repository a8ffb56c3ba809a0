// TutorialConstructorSea: the beach event's tutorial. It never starts, loads or
// animates by itself and moves only when the beach scene's events complete its
// steps: step 3 points at a chest still closed and step 4 frees the way back to
// the map. Its step is the gate that keeps the beach's extras free during the
// tutorial and decides, with the main step, where continue leads.
#pragma once
#include "platform/Object.h"
#include "tutorials/TutorialOf.h"

namespace platform {
class Button;
}

class TutorialConstructorSea : public TutorialOf<TutorialConstructorSea> {
public:
    static constexpr std::string_view ClassName = "TutorialConstructorSea";
    static constexpr int ChestStep = 3;
    static constexpr int MapStep = 4;
    // Readers' bounds: the beach's extras are free and held back below this step.
    static constexpr int PaidFromStep = 6;

    platform::Ref<platform::Button> Map;
    platform::Ref<platform::GameObject> EventObj;

    void Deserialize(const platform::Fields& fields) override;
    // The step is read when the scene is built, so that a new game never writes
    // over the stored one.
    void Awake() override { LoadStep(); }
    void Start() override {}
    void Update() override {}
    void ActionComplited(int StepIndex) override;

protected:
    const Config& Settings() const override;
    void AfterAdvance() override;
};

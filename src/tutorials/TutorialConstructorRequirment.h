// TutorialConstructorRequirment: the tutorial of the entry panel of a location
// that needs a tool. Its first step points at the requirement cell the panel
// lays out (re-aimed every frame), and while that step is up a skip image of
// the overlay catches the player's taps. It both gates the panel's buttons and
// lifts its target onto a canvas of its own.
#pragma once
#include "platform/Object.h"
#include "tutorials/TutorialOf.h"

namespace platform {
class Image;
}

class TutorialConstructorRequirment : public TutorialOf<TutorialConstructorRequirment> {
public:
    static constexpr std::string_view ClassName = "TutorialConstructorRequirment";
    static constexpr std::string_view CellName = "Requirment(Clone)";

    platform::Ref<platform::Image> TutorialRequirmentSkip;

    void Deserialize(const platform::Fields& fields) override;
    void Start() override;
    void Update() override;
    void ActionComplited(int StepIndex) override;

protected:
    const Config& Settings() const override;
    bool& ComponentsAddedRef() override { return componentsAdded_; }
    void AfterFrame(int step) override;

private:
    bool componentsAdded_ = false;  // one per instance, unlike the raised-canvas classes
};

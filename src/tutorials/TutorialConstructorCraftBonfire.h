// TutorialConstructorCraftBonfire: the cooking tutorial at the bonfire, while
// the cooking mission is current and 3 water, 2 branches and 1 fruit are held.
// It runs once per installation (TutorialCraft).
#pragma once
#include "tutorials/TutorialCraft.h"

class TutorialConstructorCraftBonfire : public TutorialCraft<TutorialConstructorCraftBonfire> {
public:
    static constexpr std::string_view ClassName = "TutorialConstructorCraftBonfire";
    static constexpr const char* OnceFlag = "FirstPointInstantiated.Bonfire";
    static constexpr std::string_view MissionKey = "Tasks.Name.13";
    static constexpr bool LogsStart = true;
    static constexpr bool PauseSetsFlagAlways = true;
    static constexpr bool SavesAtLastStep = true;

    static bool ConditionHolds();

    TutorialConstructorCraftBonfire();
    // Switches the tutorial on while its mission is current.
    void AppearPoint();

    // The scale a scale step's UI target had when its frame was built; it keeps
    // that scale.
    float originalXScale = 1, originalYScale = 1, originalZScale = 1;
    bool scaleEnabled = false;

protected:
    const Config& Settings() const override;
    void BeforeFrame(const StepStruct& step, platform::GameObject* target) override;
    void BeforeRemoval(const StepStruct& step, platform::GameObject* target) override;
    void AnimateObjectScale() override {}
};

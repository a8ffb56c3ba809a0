// TutorialConstructorTasks: the camp tutorial on missions and building that
// follows the first won bush expedition. It opens once the level has paid its
// one-time bush reward and 10 branches are held, resumes at its stored step,
// and lifts its targets onto their own canvas. Its step 5 is completed by the
// mission marker when the task window opens by itself on a completed mission.
#pragma once
#include "platform/Object.h"
#include "tutorials/TutorialOf.h"

class TutorialConstructorTasks : public TutorialOf<TutorialConstructorTasks> {
public:
    static constexpr std::string_view ClassName = "TutorialConstructorTasks";
    static constexpr std::string_view MissionKey = "Tasks.Name.1";
    static constexpr const char* BushRewardKey = "Bush.FirstTimeReward";
    static constexpr int BranchesNeeded = 10;
    static constexpr int MarkerStep = 5;  // completed by the mission marker opening the task window
    // The step whose target sits in a window that must not be opened for it.
    static constexpr int StepWithoutAncestors = 6;

    platform::Ref<platform::GameObject> FreeText;
    float originalXScale = 1, originalYScale = 1, originalZScale = 1;
    bool scaleEnabled = false;

    TutorialConstructorTasks();
    void Deserialize(const platform::Fields& fields) override;
    void Awake() override;
    void Start() override;
    void FindParent(platform::GameObject* child) override;
    // Switches the tutorial on while the first mission is current.
    void AppearPoint();

protected:
    const Config& Settings() const override;
    void BeforeFrame(const StepStruct& step, platform::GameObject* target) override;
    void BeforeRemoval(const StepStruct& step, platform::GameObject* target) override;
    void AnimateObjectScale() override {}
};

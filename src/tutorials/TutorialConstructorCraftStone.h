// TutorialConstructorCraftStone: the stone-tools tutorial at the workbench,
// while the stone-tools mission is current and 5 metal pieces, 5 branches and 5
// ropes are held. It runs once per installation (TutorialCraft).
#pragma once
#include "tutorials/TutorialCraft.h"

class TutorialConstructorCraftStone : public TutorialCraft<TutorialConstructorCraftStone> {
public:
    static constexpr std::string_view ClassName = "TutorialConstructorCraftStone";
    static constexpr const char* OnceFlag = "FirstPointInstantiated.Stone";
    static constexpr std::string_view MissionKey = "Tasks.Name.7";
    static constexpr bool LogsStart = false;
    static constexpr bool PauseSetsFlagAlways = false;
    static constexpr bool SavesAtLastStep = false;

    static bool ConditionHolds();

protected:
    const Config& Settings() const override;
};

/*
 * Supplies the stone-tools tutorial's settings and its start condition.
 */
#include "tutorials/TutorialConstructorCraftStone.h"

using Kind = TutorialMission::Kind;

const TutorialStepEngine::Config& TutorialConstructorCraftStone::Settings() const {
    static const Config config{ClassName, Form::RaisedCanvas, 10, "StoneCrafting_TutorStep", true, true, true};
    return config;
}

// The mission and the whole stock must hold together: 5 metal and 5 branches with 4 rope is not
// enough.
bool TutorialConstructorCraftStone::ConditionHolds() {
    return TutorialMission::CurrentIs(MissionKey) &&
           TutorialMission::Holds({{Kind::PieceOfMetal, 5}, {Kind::Branches, 5}, {Kind::Rope, 5}});
}

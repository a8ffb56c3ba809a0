/*
 * Puts the tutorials' class-wide state back, in one of two depths: the step alone for a new save,
 * or everything for a fresh start. Neither method touches the stored keys, and a new tutorial
 * class has to be added here by hand.
 */
#include "tutorials/TutorialProgress.h"

#include "tutorials/TutorialBoosts.h"
#include "tutorials/TutorialConstructor.h"
#include "tutorials/TutorialConstructorBasics.h"
#include "tutorials/TutorialConstructorBleeding.h"
#include "tutorials/TutorialConstructorCraftBonfire.h"
#include "tutorials/TutorialConstructorCraftStone.h"
#include "tutorials/TutorialConstructorPoison.h"
#include "tutorials/TutorialConstructorRequirment.h"
#include "tutorials/TutorialConstructorSea.h"
#include "tutorials/TutorialConstructorTasks.h"
#include "tutorials/TutorialEquip.h"
#include "tutorials/TutorialMap.h"
#include "tutorials/TutorialResourceUsage.h"

// Only Step changes. A class that has already loaded may still save, so a tutorial closing after
// the reset writes 1 and not its old step over the cleared key.
void TutorialProgress::ResetProgress() {
    TutorialConstructorBasics::Step = 1;
    TutorialConstructorCraftStone::Step = 1;
    TutorialConstructorCraftBonfire::Step = 1;
    TutorialConstructorTasks::Step = 1;
    TutorialConstructorRequirment::Step = 1;
    TutorialConstructorSea::Step = 1;
    TutorialEquip::Step = 1;
    TutorialResourceUsage::Step = 1;
}

// In a class built on TutorialOf, Reset also clears the loaded mark, so SaveStep writes nothing
// until the next LoadStep.
void TutorialProgress::ResetAll() {
    TutorialConstructor::Reset();
    TutorialConstructorBleeding::Reset();
    TutorialConstructorPoison::Reset();
    TutorialConstructorBasics::Reset();
    TutorialConstructorCraftStone::Reset();
    TutorialConstructorCraftBonfire::Reset();
    TutorialConstructorTasks::Reset();
    TutorialConstructorRequirment::Reset();
    TutorialConstructorSea::Reset();
    TutorialBoosts::Reset();
    TutorialEquip::Reset();
    TutorialMap::Reset();
    TutorialResourceUsage::Reset();
}

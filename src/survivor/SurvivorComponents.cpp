/*
 * Connects the survivor's classes to the rest of the program at startup.
 * RegisterSurvivorComponents first lists the static state with its reset functions, then registers
 * each component under its scene name, and last fills the PlayerAccount hooks. Through those hooks
 * the services change crystals, stamina, health and the coma without calling the survivor classes
 * themselves.
 */
#include "survivor/SurvivorComponents.h"

#include "platform/ComponentRegistry.h"
#include "platform/ProcessState.h"
#include "services/PlayerAccount.h"
#include "survivor/PersonResources.h"
#include "survivor/PersonState.h"
#include "survivor/AddEnergyAnimate.h"
#include "survivor/BarSheduler.h"
#include "survivor/BleedOrPoisonPanel.h"
#include "survivor/ComaCounter.h"
#include "survivor/ComaSheduler.h"
#include "survivor/ComaSpeedUpDisabler.h"
#include "survivor/EnergyWindow.h"
#include "survivor/HealthWarn.h"
#include "survivor/ResourcesDescription.h"
#include "survivor/WarningPrefabShedule.h"
#include "survivor/WorldControl.h"
#include "survivor/comaWindow.h"
#include "survivor/ComaState.h"
#include "survivor/DataKeeper.h"
#include "survivor/NISTTime.h"
#include "survivor/PersonResources.h"
#include "survivor/PersonState.h"
#include "survivor/ResourceAdapter.h"
#include "survivor/StateControl.h"

namespace {

// The services pay and charge the player through these; the rules of each amount stay here.
void FillPlayerAccount() {
    using Kind = PersonResources::AvailibleResources;
    // A reference to the shared hooks, not a copy. Each hook is assigned rather than appended, so
    // filling them again replaces them with the same functions.
    auto& account = PlayerAccount::hooks;
    // The balance is tested before anything is taken, so a refused purchase changes nothing. With
    // 50 crystals a price of 50 succeeds and leaves 0, while 51 returns false.
    account.spendCrystals = [](int price) {
        if (PersonResources::GetResource(Kind::Crystals) < price) return false;
        PersonResources::DecResource(Kind::Crystals, price);
        return true;
    };
    account.addCrystals = [](int count) { PersonResources::AddResource(Kind::Crystals, count); };
    account.maxStamina = [] { return PersonState::MaxEnergy; };
    // The two stamina hooks differ at the maximum of 100: from 90, a grant of 25 ends at 100 here
    // and loses 15, while the hook with boost keeps those 15 as boost points.
    account.addStamina = &PersonState::AddEnergy;
    account.addStaminaWithBoost = &PersonState::AddEnergyWithBoost;
    account.addHealthWithBoost = &PersonState::AddHealthWithBoost;
    // With the timer at 40, a grant of 60 sets the limit to 100. Another 60 granted when the timer
    // is at 70 sets it to 130, not 160.
    account.speedUpComa = [](float seconds) {
        // A second grant restarts from the current timer rather than adding up.
        ComaState::SpeedLimit = ComaState::_Timer + seconds;
        ComaState::SpeedUp = true;
    };
}

}  // namespace

void RegisterSurvivorState() {
    using platform::ProcessState;
    using S = ProcessState::Scope;
    // A new game keeps the listeners of the resources and saves their zeros.
    ProcessState::Add("PersonResources", &PersonResources::Reset, S::Progress,
                      &PersonResources::ClearAllResourcesAndItems);
    // The two functions are not interchangeable. Reset touches memory alone and also turns god
    // mode off; NewGame writes the boost keys as 0 and leaves god mode as it is.
    ProcessState::Add("PersonState", &PersonState::Reset, S::Progress, &PersonState::NewGame);
    ProcessState::Add("ComaState", &ComaState::Reset, S::Progress, &ComaState::NewGame);
    // The older scenes' coma clock loads from its own keys; a new game has never reset it.
    ProcessState::Add("ComaCounter", &ComaCounter::Reset, S::Process);
    // Clearing the instance lets the next controller that wakes load the survivor and start its
    // ticks; while it is set, Awake treats the newcomer as a duplicate and destroys it.
    ProcessState::Add("StateControl", &StateControl::Reset, S::Process);
}

void RegisterSurvivorComponents() {
    RegisterSurvivorState();
    using platform::ComponentRegistry;
    // The strings have to match the scene data letter for letter, odd spellings and the small
    // first letter of comaWindow included. Renaming a class must leave its string alone, or scenes
    // that use the old name no longer find it.
    ComponentRegistry::Register<StateControl>("StateControl");
    ComponentRegistry::Register<ComaState>("ComaState");
    ComponentRegistry::Register<DataKeeper>("DataKeeper");
    ComponentRegistry::Register<NISTTime>("NISTTime");
    ComponentRegistry::Register<ResourceAdapter>("ResourceAdapter");
    ComponentRegistry::Register<AddEnergyAnimate>("AddEnergyAnimate");
    ComponentRegistry::Register<BarSheduler>("BarSheduler");
    ComponentRegistry::Register<BleedOrPoisonPanel>("BleedOrPoisonPanel");
    ComponentRegistry::Register<ComaCounter>("ComaCounter");
    ComponentRegistry::Register<ComaSheduler>("ComaSheduler");
    ComponentRegistry::Register<ComaSpeedUpDisabler>("ComaSpeedUpDisabler");
    ComponentRegistry::Register<EnergyWindow>("EnergyWindow");
    ComponentRegistry::Register<HealthWarn>("HealthWarn");
    ComponentRegistry::Register<ResourcesDescription>("ResourcesDescription");
    ComponentRegistry::Register<WarningPrefabShedule>("WarningPrefabShedule");
    ComponentRegistry::Register<WorldControl>("WorldControl");
    ComponentRegistry::Register<comaWindow>("comaWindow");
    FillPlayerAccount();
}

/*
 * Connects the tutorials to the rest of the game at startup. RegisterTutorialComponents is the
 * entry point: it registers the state resets, then the component classes by name, and last
 * installs the hooks and script commands. The hooks capture nothing and look up tutorials or steps
 * when called, so they can be installed before any tutorial object exists.
 */
#include "tutorials/TutorialComponents.h"

#include "platform/ComponentRegistry.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/ProcessState.h"
#include "survivor/TutorialGate.h"
#include "tutorials/LaunchTutorial.h"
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
#include "tutorials/TutorialControlFirstWindow.h"
#include "tutorials/TutorialEquip.h"
#include "tutorials/TutorialLauncher1.h"
#include "tutorials/TutorialMap.h"
#include "tutorials/TutorialNewLocations.h"
#include "tutorials/TutorialProgress.h"
#include "tutorials/TutorialResourceUsage.h"
#include "tutorials/TutorialScriptCommands.h"
#include "tutorials/TutorialShade.h"
#include "tutorials/TutorialStoneCraft.h"
#include "tutorials/TutorialTrigger.h"
#include "tutorials/UnavailinleInTutor.h"
#include "world/Attention.h"
#include "world/OpenMoreHeaps.h"

namespace {

// Reports false both when no instance is set and when the instance or one of its parents is
// switched off, so callers need no null check of their own.
template <class T>
bool TutorialRunning() {
    auto* t = T::instance.get();
    return t && t->gameObject().activeInHierarchy();
}

// The world's screens ask the tutorials through hooks, so the world never depends on them.
void ConnectWorldHooks() {
    // The task window opening by itself on a completed mission is step 5 of the quests tutorial.
    Attention::SelfOpened = [] {
        // Only the first active quests tutorial receives the step; with none active, the window
        // opening has no effect on the tutorials.
        for (auto* t : platform::FindObjectsOfType<TutorialConstructorTasks>())
            if (t->gameObject().activeInHierarchy()) {
                t->ActionComplited(TutorialConstructorTasks::MarkerStep);
                break;
            }
    };
    // The crafting tutorials keep the task window closed while they run.
    Attention::KeepWindowClosed = [] {
        // Either crafting tutorial is enough to keep the window closed, and it is released as soon
        // as neither is active.
        return TutorialRunning<TutorialConstructorCraftStone>() || TutorialRunning<TutorialConstructorCraftBonfire>();
    };
    // The beach tutorial's extra chest is free.
    OpenMoreHeaps::FreeInTutorial = [] { return TutorialConstructorSea::Step < TutorialConstructorSea::PaidFromStep; };
}

// The survivor's windows and the camp read the two tutorials' steps as gates.
void FillTutorialGate() {
    // The gates return the static Step at the moment of the call, not a copy taken here, so a step
    // completed later is seen without refilling them. Since Step belongs to the class, the gate
    // also answers while no tutorial object is loaded.
    TutorialGate::hooks.mainStep = [] { return TutorialConstructor::Step; };
    TutorialGate::hooks.seaStep = [] { return TutorialConstructorSea::Step; };
}

}  // namespace

// Registers two resets with different scopes. The Progress entry must point at
// TutorialConstructor's own Reset, which also resets the later tutorials' progress; the inherited
// one would cover the main tutorial alone. The Process entry goes through ResetAll.
void RegisterTutorialState() {
    using platform::ProcessState;
    using S = ProcessState::Scope;
    // A new game: the main tutorial afresh and eight later ones at step 1 (TutorialProgress).
    ProcessState::Add("TutorialConstructor", &TutorialConstructor::Reset, S::Progress);
    // Every tutorial class's step, screen and load flag (TutorialOf<...>).
    ProcessState::Add("TutorialOf", &TutorialProgress::ResetAll, S::Process);
}

// Call this before loading scenes that use these components, since the names below are how the
// registry knows the classes.
void RegisterTutorialComponents() {
    RegisterTutorialState();
    using platform::ComponentRegistry;
    // The strings are lookup keys that scene data refers to, so they must keep their exact
    // spelling, including "UnavailinleInTutor", even if a class is renamed.
    ComponentRegistry::Register<TutorialConstructor>("TutorialConstructor");
    ComponentRegistry::Register<TutorialConstructorBleeding>("TutorialConstructorBleeding");
    ComponentRegistry::Register<TutorialConstructorPoison>("TutorialConstructorPoison");
    ComponentRegistry::Register<TutorialConstructorBasics>("TutorialConstructorBasics");
    ComponentRegistry::Register<TutorialConstructorCraftStone>("TutorialConstructorCraftStone");
    ComponentRegistry::Register<TutorialConstructorCraftBonfire>("TutorialConstructorCraftBonfire");
    ComponentRegistry::Register<TutorialConstructorTasks>("TutorialConstructorTasks");
    ComponentRegistry::Register<TutorialConstructorRequirment>("TutorialConstructorRequirment");
    ComponentRegistry::Register<TutorialConstructorSea>("TutorialConstructorSea");
    ComponentRegistry::Register<TutorialBoosts>("TutorialBoosts");
    ComponentRegistry::Register<TutorialEquip>("TutorialEquip");
    ComponentRegistry::Register<TutorialMap>("TutorialMap");
    ComponentRegistry::Register<TutorialResourceUsage>("TutorialResourceUsage");
    ComponentRegistry::Register<LaunchTutorial>("LaunchTutorial");
    ComponentRegistry::Register<TutorialControlFirstWindow>("TutorialControlFirstWindow");
    ComponentRegistry::Register<TutorialLauncher1>("TutorialLauncher1");
    ComponentRegistry::Register<TutorialNewLocations>("TutorialNewLocations");
    ComponentRegistry::Register<UnavailinleInTutor>("UnavailinleInTutor");
    ComponentRegistry::Register<TutorialStoneCraft>("TutorialStoneCraft");
    ComponentRegistry::Register<TutorialShade>("TutorialShade");
    ComponentRegistry::Register<TutorialTrigger>("TutorialTrigger");
    // The hooks are assigned, not appended, so a repeated call replaces them with the same ones,
    // while an assignment elsewhere would displace them.
    ConnectWorldHooks();
    FillTutorialGate();
    RegisterTutorialScriptCommands();
}

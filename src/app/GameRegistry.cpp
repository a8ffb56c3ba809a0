/*
 * Makes one state call and one component call per area, in the same area order, and adds the
 * layout script command. main runs RegisterGameComponents before it loads the first scene.
 */
#include "app/GameRegistry.h"

#include "app/LayoutCheck.h"

#include "camp/CampComponents.h"
#include "level/LevelComponents.h"
#include "localization/LocalizationComponents.h"
#include "services/ServicesRegistry.h"
#include "shell/ShellComponents.h"
#include "survivor/SurvivorComponents.h"
#include "tutorials/TutorialComponents.h"
#include "world/WorldComponents.h"

void RegisterGameState() {
    RegisterLocalizationState();
    RegisterSurvivorState();
    RegisterServicesState();
    RegisterLevelState();
    RegisterCampState();
    RegisterWorldState();
    RegisterShellState();
    RegisterTutorialState();
}

void RegisterGameComponents() {
    // The state first, so that the reset order is the areas' order whatever registers later.
    RegisterGameState();
    RegisterLocalizationComponents();
    RegisterSurvivorComponents();
    RegisterServicesComponents();
    RegisterLevelComponents();
    RegisterCampComponents();
    RegisterWorldComponents();
    RegisterShellComponents();
    RegisterTutorialComponents();
    // This adds a script command, not a component; doing it here makes `layout-check` known before
    // main lets a ScriptDriver run a file.
    LayoutCheck::RegisterScriptCommand();
}

/*
 * Ties the shell to the engine by mapping each component's scene name to its class, listing the
 * static state that a process reset clears, and adding a script command that inspects the save.
 * RegisterShellComponents is the full entry point. It runs RegisterShellState first, then the name
 * table, and ends with the command and the two Install calls. RegisterShellState can also be
 * called by itself when only the reset list and the hook wiring are needed.
 */
#include "shell/ShellComponents.h"

#include <string>
#include <vector>

#include "camp/BuildingsState.h"
#include "platform/ComponentRegistry.h"
#include "platform/PlayerPrefs.h"
#include "platform/ProcessState.h"
#include "platform/ScriptDriver.h"
#include "services/RewardedPlacement.h"
#include "shell/ButtonMethods.h"
#include "shell/TextComponentResize.h"
#include "shell/UseButtons.h"
#include "shell/LaunchText.h"
#include "shell/StopAnim.h"
#include "shell/DestroySelf.h"
#include "shell/SoundScriptForCredits.h"
#include "shell/SeaSound.h"
#include "shell/SoundEmitterScript.h"
#include "shell/CostKeeper.h"
#include "shell/BuyButtons.h"
#include "shell/LoadALevel.h"
#include "shell/CrystalsText.h"
#include "shell/WindowSwitch.h"
#include "shell/ClearReward.h"
#include "shell/ContentResize.h"
#include "shell/CrystalReward.h"
#include "shell/DisablerButton.h"
#include "shell/Interectable.h"
#include "shell/LongLivedObjects.h"
#include "shell/MenuControl.h"
#include "shell/MusicObject.h"
#include "shell/Scaler.h"
#include "shell/SoundButton.h"
#include "shell/Sounds.h"
#include "shell/StartWindow.h"
#include "shell/Touch.h"
#include "shell/WindowsManager.h"

namespace {

// `prefs-absent KEY...`: every named key is missing from the save, as after a progress reset.
std::string PrefsAbsentCommand(platform::ScriptDriver&, const std::vector<std::string>& keys) {
    // The answer is empty when none of the keys is stored, so a call with no keys must return the
    // usage text or it would look like a passed check.
    if (keys.empty()) return "usage: prefs-absent KEY...";
    std::string present;
    // Goes through the whole list instead of stopping at the first stored key: with A and C
    // stored, asking for A B C answers "still stored: A, C".
    for (const std::string& key : keys)
        if (platform::PlayerPrefs::HasKey(key)) present += (present.empty() ? "" : ", ") + key;
    return present.empty() ? "" : "still stored: " + present;
}

}  // namespace

// Hands over the Reset functions without calling them. WindowsManager::Reset, for one, only drops
// the static instance, so that a later run does not take a manager of the earlier one for its own.
void RegisterShellState() {
    using platform::ProcessState;
    using S = ProcessState::Scope;
    ProcessState::Add("BuyButtons", &BuyButtons::Reset, S::Process);
    ProcessState::Add("LongLivedObjects", &LongLivedObjects::Reset, S::Process);
    ProcessState::Add("WindowsManager", &WindowsManager::Reset, S::Process);
    ProcessState::Add("MusicObject", &MusicObject::Reset, S::Process);
    // The building-time video speeds up the older camp's building timer.
    ProcessState::AddWiring("BuildingTimeReward", [] {
        // The hook carries the kind as a plain int, which keeps the camp's enum out of its
        // signature. The cast does not check the number, so a caller must pass a value of
        // BuildingsTimeParameters.
        RewardedPlacement::hooks.addBuildingTime = [](int kind, float seconds) {
            BuildingsState::AddTime(static_cast<BuildingsState::BuildingsTimeParameters>(kind), seconds);
        };
    });
}

void RegisterShellComponents() {
    RegisterShellState();
    using platform::ComponentRegistry;
    // The string is the name that scenes use and the template argument is the class behind it. If
    // a class is renamed, its string has to stay as the scenes have it.
    ComponentRegistry::Register<ButtonMethods>("ButtonMethods");
    ComponentRegistry::Register<TextComponentResize>("TextComponentResize");
    ComponentRegistry::Register<UseButtons>("UseButtons");
    ComponentRegistry::Register<LaunchText>("LaunchText");
    ComponentRegistry::Register<StopAnim>("StopAnim");
    ComponentRegistry::Register<DestroySelf>("DestroySelf");
    ComponentRegistry::Register<SoundScriptForCredits>("SoundScriptForCredits");
    ComponentRegistry::Register<SeaSound>("SeaSound");
    ComponentRegistry::Register<SoundEmitterScript>("SoundEmitterScript");
    ComponentRegistry::Register<CostKeeper>("CostKeeper");
    ComponentRegistry::Register<BuyButtons>("BuyButtons");
    ComponentRegistry::Register<ClearReward>("ClearReward");
    ComponentRegistry::Register<ContentResize>("ContentResize");
    ComponentRegistry::Register<CrystalReward>("CrystalReward");
    ComponentRegistry::Register<DisablerButton>("DisablerButton");
    ComponentRegistry::Register<Interectable>("Interectable");
    ComponentRegistry::Register<LongLivedObjects>("LongLivedObjects");
    ComponentRegistry::Register<MenuControl>("MenuControl");
    ComponentRegistry::Register<MusicObject>("MusicObject");
    ComponentRegistry::Register<Scaler>("Scaler");
    ComponentRegistry::Register<SoundButton>("SoundButton");
    ComponentRegistry::Register<Sounds>("Sounds");
    ComponentRegistry::Register<StartWindow>("StartWindow");
    ComponentRegistry::Register<Touch>("Touch");
    ComponentRegistry::Register<WindowsManager>("WindowsManager");
    ComponentRegistry::Register<WindowSwitch>("WindowSwitch");
    ComponentRegistry::Register<CrystalsText>("CrystalsText");
    platform::ScriptDriver::AddCommand("prefs-absent", PrefsAbsentCommand);
    LongLivedObjects::Install();
    LoadALevel::Install();
}

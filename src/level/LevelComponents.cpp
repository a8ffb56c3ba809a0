/*
 * Fills two platform registries for the level: one maps a type name to a component class, the
 * other lists functions that reset static state. RegisterLevelComponents runs RegisterLevelState
 * first and then adds the classes. No component is created here; LevelConditionSetup, for one,
 * later passes a name from a level file to ComponentRegistry::Create. The names are plain text
 * that the compiler does not compare with the class beside them.
 */
#include "level/LevelComponents.h"

#include "level/BlockDestroyerMissile.h"
#include "level/BlockToBag.h"
#include "level/Blocks.h"
#include "level/CreamBlock.h"
#include "level/GameMessage.h"
#include "level/GameSystem.h"
#include "level/GetPositionOfResource.h"
#include "level/LevelEffect.h"
#include "level/LevelScriptCommands.h"
#include "level/Match4Blocks.h"
#include "level/Match5Blocks.h"
#include "level/MatchCrossBlocks.h"
#include "level/MatchSound.h"
#include "level/MathSoundLauncher.h"
#include "level/ScoreUI.h"
#include "level/BoostBar.h"
#include "level/BoostsKeeper.h"
#include "level/ClawDisabler.h"
#include "level/ClawLauncher.h"
#include "level/conditions/GameClearCondition_Blocks.h"
#include "level/conditions/GameClearCondition_Collect.h"
#include "level/conditions/GameClearCondition_Moves.h"
#include "level/conditions/GameClearCondition_Score.h"
#include "level/conditions/GameOverCondition_Damage.h"
#include "level/conditions/GameOverCondition_Health.h"
#include "level/conditions/GameOverCondition_Move.h"
#include "level/conditions/GameOverCondition_Time.h"
#include "level/GameUpdatePause.h"
#include "level/HealthDisabler.h"
#include "level/panels/LevelPanels.h"
#include "level/panels/OverFlowPanel.h"
#include "level/Restart.h"
#include "level/StaticCoroutineIcon.h"
#include "level/UIBackPack.h"
#include "level/UIBoosts.h"
#include "level/conditions/UIConditions.h"
#include "level/UIReward.h"
#include "level/dangers.h"
#include "level/starsLevel.h"
#include "level/BushBackpack.h"
#include "level/conditions/ClearConditionUI.h"
#include "level/conditions/OverConditionUI.h"
#include "level/TutorialBlocks.h"
#include "level/TutorialBoostUsage.h"
#include "level/panels/UIBlock.h"
#include "level/panels/UIClickableBlock.h"
#include "level/panels/UIDeathWindow.h"
#include "level/panels/UIEndPanel.h"
#include "level/panels/UIEnergyConditionPanel.h"
#include "level/panels/UIPreEndPanel.h"
#include "level/panels/UISaveConditionPanel.h"
#include "level/UIText.h"
#include "level/panels/UITurnsEnd.h"
#include "level/LevelRewards.h"
#include "platform/ComponentRegistry.h"
#include "platform/ProcessState.h"

using platform::ComponentRegistry;

// Passes the addresses of the reset functions, so none of them runs at this point. A level class
// that gains static state needs an entry here, or its values outlive a reset.
void RegisterLevelState() {
    using platform::ProcessState;
    using S = ProcessState::Scope;
    ProcessState::Add("GameSystem", &GameSystem::Reset, S::Process);
    ProcessState::Add("Blocks", &Blocks::Reset, S::Process);
    // The one entry with Progress scope, and the one that hands over a second function, NewGame,
    // beside its Reset. Copying the shape of a neighbouring line would lose both.
    ProcessState::Add("BoostsKeeper", &BoostsKeeper::Reset, S::Progress, &BoostsKeeper::NewGame);
    // LevelPanels has static state to reset but is not registered as a component below, so the two
    // lists need not match.
    ProcessState::Add("LevelPanels", &LevelPanels::Reset, S::Process);
    ProcessState::Add("MatchSound", &MatchSound::Reset, S::Process);
    ProcessState::Add("GameUpdatePause", &GameUpdatePause::Reset, S::Process);
    // This reset empties the static instance, after which GetObjectInBackpackCell answers nullptr
    // until another finder wakes.
    ProcessState::Add("GetPositionOfResource", &GetPositionOfResource::Reset, S::Process);
    // The level's video rewards act on whichever level is active when a video completes.
    ProcessState::AddWiring("LevelRewards", &LevelRewards::Install);
}

// Must run before a level's conditions are made: LevelConditionSetup logs an error and skips a
// condition whose type name the registry cannot create.
void RegisterLevelComponents() {
    // Brings the reset entries along, so a caller that registers the components cannot forget
    // them.
    RegisterLevelState();
    // The template argument picks the class and the text is the name that data must use. When a
    // class is renamed, the text has to stay as existing data spells it.
    ComponentRegistry::Register<GameSystem>("GameSystem");
    ComponentRegistry::Register<Blocks>("Blocks");
    ComponentRegistry::Register<Match4Blocks>("Match4Blocks");
    ComponentRegistry::Register<Match5Blocks>("Match5Blocks");
    ComponentRegistry::Register<MatchCrossBlocks>("MatchCrossBlocks");
    ComponentRegistry::Register<CreamBlock>("CreamBlock");
    ComponentRegistry::Register<BlockDestroyerMissile>("BlockDestroyerMissile");
    ComponentRegistry::Register<BlockToBag>("BlockToBag");
    ComponentRegistry::Register<GameMessage>("GameMessage");
    ComponentRegistry::Register<ScoreUI>("ScoreUI");
    ComponentRegistry::Register<MatchSound>("MatchSound");
    ComponentRegistry::Register<MathSoundLauncher>("MathSoundLauncher");
    ComponentRegistry::Register<GetPositionOfResource>("GetPositionOfResource");
    ComponentRegistry::Register<LevelEffect>("LevelEffect");
    // This call goes to the class's own Register instead of adding a component name.
    LevelScriptCommands::Register();
    ComponentRegistry::Register<BoostBar>("BoostBar");
    ComponentRegistry::Register<BoostsKeeper>("BoostsKeeper");
    ComponentRegistry::Register<ClawDisabler>("ClawDisabler");
    ComponentRegistry::Register<ClawLauncher>("ClawLauncher");
    // The clear conditions share a prefix that LevelDefinition checks: a type in a level's clear
    // list is refused unless it begins with GameClearCondition. LevelConditionSetup then creates
    // it by this name and hands it to the controller only if it casts to GameClearCondition. A new
    // goal needs the prefix, the base class and a line here.
    ComponentRegistry::Register<GameClearCondition_Blocks>("GameClearCondition_Blocks");
    ComponentRegistry::Register<GameClearCondition_Collect>("GameClearCondition_Collect");
    ComponentRegistry::Register<GameClearCondition_Moves>("GameClearCondition_Moves");
    ComponentRegistry::Register<GameClearCondition_Score>("GameClearCondition_Score");
    // The same rule holds for the over list with GameOverCondition, so GameOverCondition_Time is
    // accepted there and refused in clear.
    ComponentRegistry::Register<GameOverCondition_Damage>("GameOverCondition_Damage");
    ComponentRegistry::Register<GameOverCondition_Health>("GameOverCondition_Health");
    ComponentRegistry::Register<GameOverCondition_Move>("GameOverCondition_Move");
    ComponentRegistry::Register<GameOverCondition_Time>("GameOverCondition_Time");
    ComponentRegistry::Register<GameUpdatePause>("GameUpdatePause");
    ComponentRegistry::Register<HealthDisabler>("HealthDisabler");
    ComponentRegistry::Register<OverFlowPanel>("OverFlowPanel");
    ComponentRegistry::Register<Restart>("Restart");
    ComponentRegistry::Register<StaticCoroutineIcon>("StaticCoroutineIcon");
    ComponentRegistry::Register<UIBackPack>("UIBackPack");
    ComponentRegistry::Register<UIBoosts>("UIBoosts");
    ComponentRegistry::Register<UIConditions>("UIConditions");
    ComponentRegistry::Register<UIReward>("UIReward");
    ComponentRegistry::Register<dangers>("dangers");
    ComponentRegistry::Register<starsLevel>("starsLevel");
    ComponentRegistry::Register<BushBackpack>("BushBackpack");
    // This name and OverConditionUI lack the condition prefixes, so a level file cannot list them
    // as conditions.
    ComponentRegistry::Register<ClearConditionUI>("ClearConditionUI");
    ComponentRegistry::Register<OverConditionUI>("OverConditionUI");
    ComponentRegistry::Register<TutorialBlocks>("TutorialBlocks");
    ComponentRegistry::Register<TutorialBoostUsage>("TutorialBoostUsage");
    ComponentRegistry::Register<UIBlock>("UIBlock");
    ComponentRegistry::Register<UIClickableBlock>("UIClickableBlock");
    ComponentRegistry::Register<UIDeathWindow>("UIDeathWindow");
    ComponentRegistry::Register<UIEndPanel>("UIEndPanel");
    ComponentRegistry::Register<UIEnergyConditionPanel>("UIEnergyConditionPanel");
    ComponentRegistry::Register<UIPreEndPanel>("UIPreEndPanel");
    ComponentRegistry::Register<UISaveConditionPanel>("UISaveConditionPanel");
    ComponentRegistry::Register<UIText>("UIText");
    ComponentRegistry::Register<UITurnsEnd>("UITurnsEnd");
}

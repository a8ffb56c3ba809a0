/*
 * Checks three tutorials each frame and reloads the active scene when one becomes due.
 */
#include "tutorials/LaunchTutorial.h"

#include "platform/Fields.h"
#include "platform/PlayerPrefs.h"
#include "platform/SceneManager.h"
#include "tutorials/TutorialMission.h"

using Kind = TutorialMission::Kind;
using platform::PlayerPrefs;

void LaunchTutorial::Deserialize(const platform::Fields& f) {
    f.Get("Stone", Stone);
    f.Get("Bonfire", Bonfire);
    f.Get("Equip", Equip);
}

void LaunchTutorial::Update() {
    if (TutorialMission::Episode() > 1) return;
    // A null tutorial returns before its flag is written, so it does not use up its one launch.
    auto fire = [](platform::GameObject* tutorial, const char* mission, bool stock, const char* flag) {
        if (!tutorial || !TutorialMission::CurrentIs(mission) || !stock || tutorial->activeSelf() ||
            PlayerPrefs::GetInt(flag, 0) != 0)
            return;
        // The flag is written before the reload; otherwise the rebuilt scene could meet the same
        // conditions and reload again and again.
        PlayerPrefs::SetInt(flag, 1);
        platform::SceneManager::LoadScene(platform::SceneManager::ActiveSceneName());
    };
    // Mission and amounts match TutorialConstructorCraftStone::ConditionHolds, so the stock that
    // causes the reload also meets that tutorial's condition.
    fire(Stone.get(), "Tasks.Name.7",
         TutorialMission::Holds({{Kind::PieceOfMetal, 5}, {Kind::Branches, 5}, {Kind::Rope, 5}}), StoneFlag);
    fire(Bonfire.get(), "Tasks.Name.13",
         TutorialMission::Holds({{Kind::Water, 3}, {Kind::Branches, 2}, {Kind::Fruits, 1}}), BonfireFlag);
    fire(Equip.get(), "Tasks.Name.16", TutorialMission::Holds({{Kind::Lance, 1}}), EquipFlag);
}

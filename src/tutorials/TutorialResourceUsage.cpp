/*
 * Runs the food and water tutorial once, from its first step only, and rearranges the camp's
 * windows while it does. Awake and Start remove or switch off a run that is not due; a run that
 * starts moves the task window back among its siblings and resets the bottom bar. Closing stores
 * the once-flag and the step, and destruction puts the task window back.
 */
#include "tutorials/TutorialResourceUsage.h"

#include <algorithm>

#include "platform/Engine.h"
#include "platform/Fields.h"
#include "tutorials/TutorialMission.h"

using Kind = TutorialMission::Kind;

const TutorialStepEngine::Config& TutorialResourceUsage::Settings() const {
    static const Config config{ClassName, Form::RaisedCanvas, 10, "", true, true, true};
    return config;
}

void TutorialResourceUsage::Deserialize(const platform::Fields& f) {
    TutorialStepEngine::Deserialize(f);
    f.Get("TaskWindow", TaskWindow);
    f.Get("BuildingWindow", BuildingWindow);
}

void TutorialResourceUsage::Awake() {
    if (TutorialMission::Episode() != 1 || platform::PlayerPrefs::GetInt(OnceFlag, 0) == 1) {
        // Start tests this mark, so it does nothing should it still be called after Destroy.
        removed_ = true;
        platform::Destroy(&gameObject());
        return;
    }
    InitTutorialObjects();
}

void TutorialResourceUsage::Check() {
    // One missing item is enough to turn the tutorial off, and so is having used an item before.
    if (!TutorialMission::CurrentIs(MissionKey) || !TutorialMission::Holds({{Kind::Nuts, 1}, {Kind::Water, 1}}) ||
        platform::PlayerPrefs::GetInt(UsedItemKey, 0) == 1)
        gameObject().SetActive(false);
}

void TutorialResourceUsage::Start() {
    if (removed_ || TutorialMission::Episode() != 1) return;
    Check();
    LoadStep();
    // A run left after its first step is not resumed: a stored 2 removes the object, even when
    // Check has just turned it off, because activity is tested only afterwards.
    if (Step > 1) {
        removed_ = true;
        platform::Destroy(&gameObject());
        return;
    }
    if (!gameObject().activeSelf()) return;
    // Step can only be 1 here, as LoadStep raises lower values and higher ones have returned, so
    // this ends just a tutorial of two steps or fewer.
    if (Step >= StepCount() - 1) {
        gameObject().SetActive(false);
        return;
    }
    FirstRun(false);
    if (auto* window = TaskWindow.get()) {
        // The old place is noted before the move, since StoreOnClose needs it to undo the move. An
        // index smaller than the number of places back gives 0, not a negative index.
        TaskWindowSilingIndex = window->GetSiblingIndex();
        window->SetSiblingIndex(std::max(0, TaskWindowSilingIndex - TaskWindowPlacesBack));
        taskWindowMoved_ = true;
    }
    // Only the first bar active in the scene gets the message; inactive ones are passed over.
    for (auto* bar : ComponentsOfType("InteractiveButtonsControl")) {
        if (!bar->gameObject().activeInHierarchy()) continue;
        bar->ReceiveMessage("DisableAll", {});
        break;
    }
}

void TutorialResourceUsage::AfterFrame(int) {
    if (auto* w = BuildingWindow.get()) w->SetActive(false);
}

void TutorialResourceUsage::AfterAdvance() {
    // Eaten or drunk: the item's card closes so that the next item can be chosen from the grid.
    if (Step >= 2) TutorialMission::CloseItemCardAfter(ObjectsSteps[Step - 2].TargetPath);
    // Reaching the step marked as last ends the tutorial: the object goes off without waiting for
    // that step to be completed.
    if (Step <= StepCount() && ObjectsSteps[Step - 1].LastStep) {
        platform::Log::Info("Сколько игроков прошли: Тутор на еду и питье");
        gameObject().SetActive(false);
    }
}

void TutorialResourceUsage::StoreOnClose(Closing why) {
    // Here a pause makes no exception, unlike in TutorialEquip: a tutorial that is off leaves the
    // flag unset and can still have its run later.
    if (gameObject().activeSelf() && platform::PlayerPrefs::GetInt(OnceFlag, 0) == 0) {
        platform::PlayerPrefs::SetInt(OnceFlag, 1);
        platform::Log::Info("Setted");
    }
    // A pause leaves the window where it is, as the tutorial goes on afterwards. Without the moved
    // mark, a tutorial that never started would set a place it had never read.
    if (why == Closing::Destroy && taskWindowMoved_)
        if (auto* window = TaskWindow.get()) window->SetSiblingIndex(TaskWindowSilingIndex);
    SaveStep();
}

/*
 * Keeps the survivor's state running on an object that outlives scene loads. Start restores the
 * stored state and credits the time away; Update then handles the coma, the canvas layout and the
 * periodic decay, in that order. Pausing or quitting stores the leaving dates, and resuming
 * credits the absence again. The lifecycle callbacks after Awake do nothing on an instance marked
 * duplicate_, so the state is not decayed or credited twice.
 */
#include "survivor/WorldControl.h"

#include <string>

#include "platform/Device.h"
#include "platform/Engine.h"
#include "platform/Fields.h"
#include "platform/Input.h"
#include "platform/PlayerPrefs.h"
#include "platform/SceneManager.h"
#include "platform/Time.h"
#include "platform/ui/Canvas.h"
#include "services/FirebaseSendAnalytics.h"
#include "survivor/ComaCounter.h"
#include "survivor/DataKeeper.h"
#include "survivor/PersonState.h"
#include "survivor/StateControl.h"

using platform::PlayerPrefs;
using Param = DataKeeper::ParametrsForSave;

WorldControl::WorldControl() {
    Expose("Back", [](const platform::MessageArg&) { Back(); });
}

void WorldControl::Deserialize(const platform::Fields& fields) {
    fields.Get("resourceDecreaser", resourceDecreaser);
    fields.Get("limitTime", limitTime);
}

void WorldControl::Awake() {
    platform::DontDestroyOnLoad(&gameObject());
    // The search finds this instance too, so a count above 1 means another controller exists, such
    // as one carried over from an earlier scene.
    if (platform::FindObjectsOfType<WorldControl>().size() > 1) {
        duplicate_ = true;
        platform::Destroy(&gameObject());
    }
}

void WorldControl::Start() {
    if (duplicate_) return;
    campLevel = PlayerPrefs::GetInt("campLevel", 0);
    ComaState = PlayerPrefs::GetString("coma", "false") == "true";
    // Loading precedes CreditTimeAway, so the stored values cannot overwrite what the credit
    // changes.
    PersonState::LoadEnergyState();
    PersonState::LoadDryState();
    PersonState::LoadHungryState();
    PersonState::LoadHealthState();
    PersonState::LoadBleedingState();
    PersonState::LoadPoisonState();
    PersonState::LoadBoostedEnergyState();
    PersonState::LoadBoostedHealthState();
    CreditTimeAway();
}

// Runs every frame, so a new canvas or a changed screen height is picked up without an event. Both
// scenes are scaled by height, 1920 pixels giving 1.5, but only "WorldScreen" has its canvas
// stretched to the full parent.
void WorldControl::LayOutCanvas(const std::string& scene) {
    if (scene != "WorldScreen" && scene != "Camp") return;
    auto* canvas = platform::GameObject::FindObject("Canvas");
    if (!canvas) return;
    if (scene == "WorldScreen") {
        auto& rect = canvas->rect();
        rect.anchorMin = {0, 0};
        rect.anchorMax = {1, 1};
        rect.sizeDelta = {0, 0};
    }
    if (auto* scaler = canvas->GetComponent<platform::CanvasScaler>())
        scaler->scaleFactor = static_cast<float>(platform::Device::ScreenHeight()) / DesignHeight;
}

void WorldControl::Update() {
    if (duplicate_) return;
    std::string scene = platform::SceneManager::ActiveSceneName();
    // These scenes override the value from the scene data on every frame; it stays in effect only
    // elsewhere.
    if (scene == "WorldScreen" || scene == "Camp" || scene == "PlayScene") resourceDecreaser = DefaultResourceDecreaser;

    // This comes before the coma check, so the frame that finds health at 0 still takes the adding
    // branch. From the next frame the coma flag selects the other one.
    if ((PersonState::GetDry() > 0 && PersonState::GetHealth() > 0) || ComaState)
        PersonState::DecZeroDryOrHungryState();
    else
        PersonState::AddZeroDryOrHungryState();

    // The flag makes this run once per coma, and storing it at once lets Start resume the coma
    // after a restart.
    if (PersonState::GetHealth() <= 0 && !ComaState) {
        PersonState::DecBleeding();
        PersonState::DecPoison();
        if (!comaCounter) comaCounter = platform::GameObject::FindObject("ComaCounter");
        if (comaCounter) ComaCounter::_Timer = 0;
        ComaState = true;
        PlayerPrefs::SetString("coma", "true");
    }

    LayOutCanvas(scene);

    timer += platform::Time::DeltaTime();
    // The timer restarts from 0 and drops the overshoot, so at most one decay step happens per
    // frame, however long the frame was. Energy also recovers during a coma, while thirst, hunger
    // and health losses pause. Bleeding, poison and the zero state each take their own loss, so
    // they add up within one step.
    if (timer > limitTime) {
        timer = 0;
        PersonState::AddEnergy(StaminaStep);
        if (!ComaState) {
            PersonState::DecDry(resourceDecreaser);
            PersonState::DecHungry(resourceDecreaser);
            if (PersonState::GetBleeding()) PersonState::DecHealth(StateControl::BleedingLoss);
            if (PersonState::GetPoison()) PersonState::DecHealth(StateControl::PoisonLoss);
            if (PersonState::GetZero()) PersonState::DecHealth(StateControl::ZeroStateLoss);
        }
    }

    PersonState::SaveEnergyState();
    // The refill comes last, so it undoes this frame's losses before the next frame's coma check.
    if (PersonState::GetGod()) {
        PersonState::SetHealth(PersonState::MaxHealth);
        PersonState::SetEnergy(PersonState::MaxEnergy);
    }
}

void WorldControl::LateUpdate() {
    if (duplicate_ || !platform::Input::GetBackKeyDown()) return;
    std::string scene = platform::SceneManager::ActiveSceneName();
    if (scene == "WorldScreen") {
        // The event is sent before the scene change or quit that follows it.
        FirebaseSendAnalytics::SendButtonEvent(scene, "Map");
        Back();
    } else if (scene == "Startscreen") {
        FirebaseSendAnalytics::SendButtonEvent(scene, "StartScreen");
        platform::Device::Quit();
    }
}

void WorldControl::SaveOutDates() {
    DataKeeper::SaveOutDate(Param::Energy);
    DataKeeper::SaveOutDate(Param::Hunger);
    DataKeeper::SaveOutDate(Param::Dry);
}

void WorldControl::CreditTimeAway() { StateControl::CreditTimeAway(); }

void WorldControl::OnApplicationPause(bool paused) {
    if (duplicate_) return;
    if (paused)
        SaveOutDates();
    else
        CreditTimeAway();
}

void WorldControl::OnApplicationQuit() {
    if (!duplicate_) SaveOutDates();
}

void WorldControl::Back() { platform::SceneManager::LoadScene("Startscreen"); }

void WorldControl::BarUpdate(platform::GameObject* bar, int value, int maxValue) {
    StateControl::BarUpdate(bar, value, maxValue);
}

void WorldControl::BarUpdateFirst(platform::GameObject* bar, int value, int maxValue) {
    StateControl::BarUpdateFirst(bar, value, maxValue);
}

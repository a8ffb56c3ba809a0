// StateControl: the long-lived survivor controller. At its creation it loads the survivor and
// the inventory and credits the stamina earned while the game was closed; then it drains water
// and food, takes health for the conditions and regenerates stamina on two timed loops of game
// time, saves everything when the application pauses or quits (and once a second while it
// runs, so that a crash or a lost display costs at most that second), and answers the back key on the
// start screen, the camp and the map. It changes the survivor only through PersonState and
// PersonResources, and its loops stand still while a window sets the time scale to 0.
#pragma once
#include <string_view>

#include "platform/Component.h"
#include "platform/Object.h"
#include "platform/Routine.h"

namespace platform {
class GameObject;
}

class StateControl : public platform::Component {
public:
    static constexpr float StateTickSeconds = 0.1f;
    static constexpr float DecayTickSeconds = 60.0f;
    // Seconds of game time between two writes of what a pause writes; the store commits once a
    // real second, so a crash or a lost display costs at most about a second.
    static constexpr float SaveTickSeconds = 1.0f;
    static constexpr int BleedingLoss = 2;
    static constexpr int PoisonLoss = 5;
    static constexpr int ZeroStateLoss = 2;
    static constexpr int BaseStaminaStep = 1;
    static constexpr int UpgradedStaminaStep = 3;
    static constexpr int DefaultResourceDecreaser = 2;
    // The storage's upgrade level, written by the camp's upgrades.
    static constexpr std::string_view StorageUpgradeKey = "ModificationLevelStorage";

    // The single live controller; every later copy destroys itself before loading anything.
    static platform::Ref<StateControl> instance;

    // Water and food lost per decay tick; scene data may set it.
    int resourceDecreaser = DefaultResourceDecreaser;

    StateControl();
    void Deserialize(const platform::Fields& fields) override;
    void Awake() override;
    void LateUpdate() override;
    void OnApplicationPause(bool paused) override;
    void OnApplicationQuit() override;

    // Loads "Start" at once, without the loading overlay.
    static void Back();

    // Bar helpers for screens that draw a vital with two fills: BarUpdate moves the child
    // "BarSecond" toward value / maxValue at 0.5 per second of game time and writes "value/maxValue"
    // into the child "Counter"; BarUpdateFirst moves "BarFirst" at 2 per second.
    static void BarUpdate(platform::GameObject* bar, int value, int maxValue);
    static void BarUpdateFirst(platform::GameObject* bar, int value, int maxValue);

    // The inventory, then each quit-date stamp with the whole survivor.
    static void SaveEverything();
    static void CreditTimeAway();

    // The stamina the decay tick gives now: 3 once the storage has been upgraded, else 1.
    int StaminaStep() const { return staminaStep_; }

    static void Reset() { instance = nullptr; }

private:
    bool duplicate_ = false;
    int staminaStep_ = BaseStaminaStep;

    static platform::WaitForSeconds UntilNext(double& next, float period);
    platform::Routine StateTick();
    platform::Routine DecayTick();
    platform::Routine SaveTick();
    void UpdateStaminaStep();
};

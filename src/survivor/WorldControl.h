// WorldControl: the older survivor controller of the older scenes ("WorldScreen", "Camp",
// "PlayScene", "Startscreen"), kept beside StateControl. It keeps its own coma flag, which
// ComaCounter follows and clears, decays the survivor every frame against its own timer instead of
// timed loops, and never loads or saves the inventory.
#pragma once
#include <string>

#include "platform/Component.h"
#include "platform/Object.h"

namespace platform {
class GameObject;
}

class WorldControl : public platform::Component {
public:
    static constexpr int DefaultResourceDecreaser = 2;
    static constexpr int StaminaStep = 1;
    static constexpr float DesignHeight = 1280.0f;

    int resourceDecreaser = DefaultResourceDecreaser;
    // The survivor is in this generation's coma: set here when health reaches 0, cleared by
    // ComaCounter at the wake-up.
    bool ComaState = false;
    platform::Ref<platform::GameObject> comaCounter;
    float limitTime = 0;  // the decay period in seconds of game time; scene data sets it
    float timer = 0;
    int campLevel = 0;

    WorldControl();
    void Deserialize(const platform::Fields& fields) override;
    void Awake() override;
    void Start() override;
    void Update() override;
    void LateUpdate() override;
    void OnApplicationPause(bool paused) override;
    void OnApplicationQuit() override;

    static void Back();
    static void BarUpdate(platform::GameObject* bar, int value, int maxValue);
    static void BarUpdateFirst(platform::GameObject* bar, int value, int maxValue);

private:
    bool duplicate_ = false;
    static void SaveOutDates();
    static void CreditTimeAway();
    void LayOutCanvas(const std::string& scene);
};

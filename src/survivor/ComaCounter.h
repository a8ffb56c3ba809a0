// ComaCounter: the older coma clock, the twin of ComaState for the older scenes, with its own
// static data and two countdown texts. It follows the coma flag of WorldControl instead of testing
// health, and counts no time away while the device reports no network.
#pragma once
#include <string>

#include "platform/Component.h"
#include "platform/Object.h"

namespace platform {
class Text;
}
class WorldControl;

class ComaCounter : public platform::Component {
public:
    static constexpr float ComaLimit = 3600.0f;
    static constexpr int SpeedUpFactor = 1000;

    static float _Timer;
    static bool IsComa;
    static bool SpeedUp;
    static int Speed;
    static float SpeedLimit;

    platform::Ref<WorldControl> world;  // found by the tag "WorldControl" while unset
    platform::Ref<platform::Text> comaCounterText;
    platform::Ref<platform::Text> comaCounterText2;

    void Deserialize(const platform::Fields& fields) override;
    void Start() override;
    void Update() override;
    void OnApplicationPause(bool paused) override;
    void OnApplicationQuit() override;
    void OnDestroy() override;

    static void Reset();

private:
    void WakeUp();
    void LoadAndCreditTimeAway();
    static void Save();
    void ShowRemaining();
};

// ADS: the long-lived log watch. While its one live copy is active, every error in the engine's log
// stores 0 under "showWhenLeave", so that the rating window is not offered after a session that
// went wrong. It reads nothing else and changes nothing else.
#pragma once
#include <cstdint>
#include <string_view>

#include "platform/Component.h"

class ADS : public platform::Component {
public:
    static constexpr std::string_view ShowWhenLeaveKey = "showWhenLeave";
    static platform::Ref<ADS> instanceRef;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    static void Reset();

private:
    uint64_t subscription_ = 0;
};

// LaunchTutorial: the camp's watch for the crafting and equipment tutorials. In
// the first episode, once a waiting tutorial's mission and stock hold while its
// object is off, it writes that tutorial's one-time flag and builds the camp
// again, so the tutorial is created under the new condition. Each fires at most
// once per installation.
#pragma once
#include "platform/Component.h"
#include "platform/Object.h"

class LaunchTutorial : public platform::Component {
public:
    static constexpr const char* StoneFlag = "Stone.AlredyLaunched";
    static constexpr const char* BonfireFlag = "Bonfire.AlredyLaunched";
    static constexpr const char* EquipFlag = "Equip.AlredyLaunched";

    platform::Ref<platform::GameObject> Stone;
    platform::Ref<platform::GameObject> Bonfire;
    platform::Ref<platform::GameObject> Equip;

    void Deserialize(const platform::Fields& fields) override;
    void Update() override;
};

// UseButtons: keeps the older camp's use buttons usable only when they can do something: water and
// food outside a coma, the poison and healing leaves with five in stock and the matching condition.
#pragma once
#include "platform/Component.h"
#include "platform/Object.h"

class UseButtons : public platform::Component {
public:
    static constexpr int LeavesPerUse = 5;

    platform::Ref<platform::GameObject> Water, Food, PoisonLeafs, HealLeafs;

    void Deserialize(const platform::Fields& f) override;
    void Update() override;
};

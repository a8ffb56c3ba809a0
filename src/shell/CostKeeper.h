// CostKeeper: the crystal price of the button on its own object, which the long-lived BuyButtons
// reads to keep the button usable or not. It charges nothing itself.
#pragma once
#include "platform/Component.h"

class CostKeeper : public platform::Component {
public:
    int cost = 0;

    void Deserialize(const platform::Fields& f) override;
};

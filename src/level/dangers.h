// dangers: holds the no-food and no-water warnings of a level; no rule reads them.
#pragma once
#include "platform/Component.h"
#include "platform/Object.h"

class dangers : public platform::Component {
public:
    platform::Ref<platform::GameObject> nofood, nowater;
    void Deserialize(const platform::Fields& f) override;
};

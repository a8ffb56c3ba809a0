// OpenMoreHeaps: the one-more-chest offer's price: ten crystals, or the free text while the beach
// tutorial is still teaching the chests.
#pragma once
#include <functional>

#include "platform/Component.h"
#include "platform/Object.h"

class OpenMoreHeaps : public platform::Component {
public:
    // Set by the tutorials: whether the beach tutorial has not yet reached the offer's step.
    static std::function<bool()> FreeInTutorial;

    platform::Ref<platform::GameObject> BtnText, BtnText2, BtnImage;

    void Deserialize(const platform::Fields& f) override;
    void Update() override;
};

// Interectable: opens the comics for taps from an animation event or a button, without waiting
// for the intro.
#pragma once
#include "platform/Component.h"
#include "platform/Object.h"

class Touch;

class Interectable : public platform::Component {
public:
    platform::Ref<platform::GameObject> panel;  // carries the comics' Touch

    void SetInteractable();

    void Deserialize(const platform::Fields& f) override;
    Interectable();
};

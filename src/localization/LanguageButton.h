// LanguageButton: chooses the game's text language when it starts, from the device language or
// the stored choice. The scene that holds it is the moment texts stop coming out in Russian.
#pragma once
#include "platform/Component.h"

class LanguageButton : public platform::Component {
public:
    void Start() override;
};

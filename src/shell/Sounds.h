// Sounds: the interface sound player of a scene, one audio source with the tap, eat, drink and build
// sounds. It follows the effects switch as it stands when the player starts; eating and drinking
// sound only while there is food or water to take.
#pragma once
#include <string>

#include "platform/Component.h"

class Sounds : public platform::Component {
public:
    static constexpr float Volume = 0.15f;
    static constexpr int OlderCampDrinkStep = 13;  // the older camp's tutorial step that drinks silently

    std::string click = "click", eat = "craft", drink = "coin", build = "craft";

    void soundClick();
    void soundEat();
    void soundDrink();
    void soundBuild();

    void Deserialize(const platform::Fields& f) override;
    Sounds();
    void Start() override;

private:
    void Play(const std::string& clip);
};

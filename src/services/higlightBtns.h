// higlightBtns: one star of the rating prompt; choosing it lights the stars up to it.
#pragma once
#include <string>
#include <vector>

#include "platform/Component.h"
#include "platform/Object.h"

class higlightBtns : public platform::Component {
public:
    static constexpr int StarCount = 5;

    int btnNumber = 0;
    std::string firstState, secondState;
    std::vector<platform::Ref<platform::GameObject>> stars;

    void HiglightOn();
    void HiglightOff();

    void Deserialize(const platform::Fields& f) override;
    higlightBtns();
};

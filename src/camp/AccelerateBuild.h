// AccelerateBuild and DeactiveBuilding: two small pieces of the build window. AccelerateBuild
// shows a speed-up button as free while the first camp lesson runs; DeactiveBuilding shows an
// object only once its mission has started.
#pragma once
#include <string>

#include "platform/Component.h"
#include "platform/Object.h"

namespace platform {
class Text;
}

class AccelerateBuild : public platform::Component {
public:
    static constexpr int FreeUntilStep = 20;
    platform::Ref<platform::GameObject> BtnText, BtnText2, BtnImage;
    void Deserialize(const platform::Fields& f) override;
    void Update() override;
};

class DeactiveBuilding : public platform::Component {
public:
    std::string task;
    void Deserialize(const platform::Fields& f) override;
    void Start() override;
};

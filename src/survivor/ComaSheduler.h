// ComaSheduler: the coma panel and its countdown. The panel is shown exactly while the survivor
// is in a coma; the time left is green while a speed-up runs. It only reads the coma data.
#pragma once
#include <string>

#include "platform/Component.h"
#include "platform/Object.h"

namespace platform {
class GameObject;
class Text;
}  // namespace platform

class ComaSheduler : public platform::Component {
public:
    platform::Ref<platform::GameObject> Panel;
    platform::Ref<platform::Text> Timer;

    // "HH:MM:SS" of whole seconds.
    static std::string FormatRemaining(float seconds);

    void Deserialize(const platform::Fields& fields) override;
    void Update() override;
};

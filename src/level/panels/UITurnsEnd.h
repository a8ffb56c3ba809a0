// UITurnsEnd: the "no moves left" banner the controller shows before it reshuffles the board. It
// waits, then fades out and removes itself, so a level shows it once. While it fades it keeps the
// game running at normal speed, but never lifts a pause a window holds.
#pragma once
#include "platform/Component.h"
#include "platform/Object.h"
#include "platform/Routine.h"
#include "platform/Vector.h"

namespace platform {
class Image;
class Text;
}  // namespace platform

class UITurnsEnd : public platform::Component {
public:
    static constexpr float FadeStep = 0.01f;

    platform::Ref<platform::Image> image;
    platform::Ref<platform::Text> text1;
    int delay = 2;    // seconds of game time before the fade
    int speed = 500;  // the fade factor is the game's running time over this
    platform::Color alphed;

    UITurnsEnd();
    void Deserialize(const platform::Fields& f) override;
    void Start() override;
    void StartAnimate();
    // The fade's factor at a running time of `now` seconds.
    float Factor(float now) const;

private:
    platform::Routine AlphaDown();
};

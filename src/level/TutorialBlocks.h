// TutorialBlocks: the animated piece of the first level's guided board. While its animation shows
// the swap to make, every piece is frozen; when it ends this piece moves again and the first-play
// tutorial counts as seen; its side neighbours move again with it, so the swap it showed can be
// made. The other pieces wait for the first accepted swap to free them. Once seen, it is an
// ordinary piece.
#pragma once
#include "platform/Component.h"

class TutorialBlocks : public platform::Component {
public:
    static constexpr const char* TutorialPlayKey = "Tutorial.Play";

    TutorialBlocks();
    void AnimatorEnable();
    void AnimatorDisable();
};

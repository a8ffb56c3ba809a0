// LevelResourceInfo: makes the resource cells of a level explain themselves. Held by the level's
// scene, it gives every goal cell and every cell of the end panel a ContextWindowCaller for the
// inventory kind its piece brings home, once the cell exists; cells of pieces that bring nothing
// (enemies) stay as they are. The level draws its cells and never knows about the camp.
#pragma once
#include "platform/Component.h"

class LevelResourceInfo : public platform::Component {
public:
    static constexpr float CheckSeconds = 0.2f;
    void Start() override;

private:
    platform::Routine Watch();
    void AttachCallers();
};

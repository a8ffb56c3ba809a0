// StaticCoroutineIcon: a runner that lets code without a component of its own run a timed
// routine and an action after it. The routine stops with the runner's object.
#pragma once
#include <functional>

#include "platform/Component.h"
#include "platform/Object.h"
#include "platform/Routine.h"

class StaticCoroutineIcon : public platform::Component {
public:
    static platform::Ref<StaticCoroutineIcon> instance;

    void Awake() override { instance = this; }
    // Runs `routine` on the live runner, then `done` (nothing when empty). Needs a live runner.
    static void DoCoroutine(platform::Routine routine, std::function<void()> done = {});
};

// LongLivedObjects: the group of controllers that live through every scene change (videos, push,
// music, the window dimmer, the priced buttons, the promotion templates), kept in one template.
// "Start" holds the group; a game that starts in another scene gets it when its first scene loads,
// so every scene meets exactly one group. A second copy switches itself off before its
// controllers wake and goes at the end of the frame.
#pragma once
#include "platform/Component.h"

class LongLivedObjects : public platform::Component {
public:
    static constexpr const char* TemplatePath = "Shell/LongLived";
    static constexpr const char* GroupName = "LongLived";

    static platform::Ref<LongLivedObjects> instance;

    // Hooks the running engine's scene loads; without an engine nothing happens. Called by the
    // shell's registration, which runs once the engine exists.
    static void Install();
    // The group when the loaded scene brought none and none lives yet.
    static void EnsureGroup();

    void Awake() override;
    void OnDestroy() override;

    static void Reset();
};

// LoadALevel: the full-screen "Load/LoadMask" overlay the shell lays over every scene change of
// the game (SceneChange). It only draws; the load itself and its once-per-owner rule are
// SceneChange's.
#pragma once

class LoadALevel {
public:
    static constexpr const char* OverlayTemplate = "Load/LoadMask";

    // Fills SceneChange's overlay hook (registration).
    static void Install();
};

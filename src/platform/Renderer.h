// Renderer: draws a frame of the engine's scenes (world sprites under the overlay UI) onto an
// SDL renderer; shared by the window and by the software screenshots of headless runs.
#pragma once
#include <string>

namespace platform {

class Engine;

class Renderer {
public:
    // Renders the current frame into a PNG through SDL's software renderer; no display needed.
    static bool SoftwareScreenshot(Engine& engine, const std::string& path);
};

}  // namespace platform

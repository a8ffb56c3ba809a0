#include "platform/Renderer.h"

#include "platform/Log.h"

namespace platform {

bool Renderer::SoftwareScreenshot(Engine&, const std::string&) {
    Log::Error("Screenshot: no renderer is built yet");
    return false;
}

}  // namespace platform

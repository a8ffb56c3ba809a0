/*
 * Opens the SDL window for play, and gives the headless backend on request or when no window can
 * be created.
 */
#include "platform/BackendFactory.h"

#include "platform/Log.h"
#include "platform/SdlBackend.h"

namespace platform {

std::unique_ptr<Backend> CreateBackend(bool headless) {
    if (!headless) {
        if (auto window = SdlBackend::Create()) return window;
        Log::Error("No display could be opened; running without a window");
    }
    return std::make_unique<HeadlessBackend>();
}

}  // namespace platform

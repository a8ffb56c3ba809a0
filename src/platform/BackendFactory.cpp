#include "platform/BackendFactory.h"

#if __has_include("platform/SdlBackend.h")
#include "platform/SdlBackend.h"
#define VELTRANA_HAS_WINDOW 1
#endif

namespace platform {

std::unique_ptr<Backend> CreateBackend(bool headless) {
#ifdef VELTRANA_HAS_WINDOW
    if (!headless) return std::make_unique<SdlBackend>();
#endif
    (void)headless;
    return std::make_unique<HeadlessBackend>();
}

}  // namespace platform

#include "platform/BuildPaths.h"

namespace platform {

const std::string& BuildAssetsDir() {
    static const std::string dir = VELTRANA_ASSETS_DIR;
    return dir;
}

}  // namespace platform

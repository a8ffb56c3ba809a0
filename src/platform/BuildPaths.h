// BuildPaths: where this build found its data folder, kept in one translation unit so that the
// build's own paths do not enter every object file's command line.
#pragma once
#include <string>

namespace platform {

// The assets folder this binary was built against (the source tree's assets/).
const std::string& BuildAssetsDir();

}  // namespace platform

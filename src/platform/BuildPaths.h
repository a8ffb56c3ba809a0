// BuildPaths: where this run finds its data folder (assets/), kept in one translation unit so
// that the build's own paths do not enter every object file's command line.
#pragma once
#include <string>

namespace platform {

// The assets folder of this run, the first that holds config/scenes.json of:
//  1. the folder given to SetAssetsDir (the command line's --assets-dir),
//  2. the environment variable VELTRANA_ASSETS,
//  3. ../share/veltrana/assets beside the running binary (an installed game, wherever it was
//     moved), then assets/ beside it,
//  4. the source tree's assets/ this binary was built against (a run from the build tree).
// A folder named in 1 or 2 is taken as given, so that a wrong one fails loudly. Decided once.
const std::string& BuildAssetsDir();
// Chooses the assets folder before anything reads it; "" leaves the search above.
void SetAssetsDir(std::string dir);

}  // namespace platform

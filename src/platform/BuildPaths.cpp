/*
 * Searches for the assets folder on first use and keeps the answer, which an explicit choice
 * replaces.
 */
#include "platform/BuildPaths.h"

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <system_error>

namespace platform {
namespace {

namespace fs = std::filesystem;

std::optional<std::string>& Chosen() {
    static std::optional<std::string> dir;
    return dir;
}

bool HoldsAssets(const fs::path& dir) {
    std::error_code ec;
    return fs::is_regular_file(dir / "config" / "scenes.json", ec);
}

fs::path BinaryFolder() {
    std::error_code ec;
    fs::path self = fs::read_symlink("/proc/self/exe", ec);
    // A failed link read gives an empty path, and the search then skips both folders near the
    // binary.
    return ec ? fs::path() : self.parent_path();
}

std::string Search() {
    if (const char* env = std::getenv("VELTRANA_ASSETS"); env && *env) return env;
    if (fs::path bin = BinaryFolder(); !bin.empty()) {
        for (const fs::path& candidate : {bin / ".." / "share" / "veltrana" / "assets", bin / "assets"}) {
            std::error_code ec;
            if (HoldsAssets(candidate)) return fs::weakly_canonical(candidate, ec).string();
        }
    }
    return VELTRANA_ASSETS_DIR;
}

}  // namespace

// The reference points into the kept choice, so a later SetAssetsDir changes or destroys the
// string behind it.
const std::string& BuildAssetsDir() {
    if (!Chosen()) Chosen() = Search();
    return *Chosen();
}

void SetAssetsDir(std::string dir) {
    // Clearing makes the next BuildAssetsDir search again.
    if (dir.empty())
        Chosen().reset();
    else
        Chosen() = std::move(dir);
}

}  // namespace platform

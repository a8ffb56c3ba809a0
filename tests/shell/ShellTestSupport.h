// Shared set-up of the shell tests: the services' fresh engine and statics, the shell's own
// statics and registration, and an assets folder whose game scenes are small stand-ins, so a test
// loads "Start" or "Map" in microseconds and sees exactly the objects it placed.
#pragma once
#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>

#include "../services/ServicesTestSupport.h"
#include "level/BoostsKeeper.h"
#include "services/ShopItems.h"
#include "shell/BuyButtons.h"
#include "shell/LongLivedObjects.h"
#include "shell/MusicObject.h"
#include "shell/ShellComponents.h"
#include "shell/WindowsManager.h"
#include "survivor/SurvivorComponents.h"
#include "tutorials/TutorialComponents.h"
#include "tutorials/TutorialConstructor.h"
#include "tutorials/TutorialProgress.h"
#include "world/Attention.h"
#include "world/MapData.h"
#include "world/Tasks.h"

namespace shelltest {

// Scene name -> scene data written into the stand-in assets folder; templates, settings and
// levels are the game's own.
inline std::string AssetsWith(const std::map<std::string, std::string>& scenes, const std::string& tag) {
    namespace fs = std::filesystem;
    fs::path root = fs::temp_directory_path() / ("veltrana-shell-" + tag + "-" + std::to_string(::getpid()));
    fs::create_directories(root / "scenes");
    for (auto& [name, data] : scenes) std::ofstream(root / "scenes" / (name + ".json")) << data;
    std::error_code ec;
    for (const char* shared : {"templates", "config", "levels", "world", "camp"})
        fs::create_directory_symlink(fs::path(VELTRANA_ASSETS_DIR) / shared, root / shared, ec);
    return root.string();
}

class ShellTest : public servicestest::ServicesTest {
protected:
    ShellTest() {
        RegisterSurvivorComponents();
        RegisterTutorialComponents();
    }
    ~ShellTest() override {
        engine.reset();
    }
    void SetUp() override {
        ServicesTest::SetUp();
        RegisterShellComponents();  // hooks this engine's scene loads
    }
    static platform::GameObject* Build(const nlohmann::json& node) {
        return platform::SceneLoader::BuildObject(node, nullptr, "test");
    }
    // Loads a scene the way the game does and lets its objects start.
    void Load(const std::string& scene) {
        engine->LoadSceneNow(scene);
        Frames(1);
    }
};

}  // namespace shelltest

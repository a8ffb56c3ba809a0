// Small fixtures for the level's panels and conditions: an engine on a private assets folder whose
// level scenes are empty (so a test can stand "in Bush" without its board) and whose templates are
// the game's own, plus object trees built from inline data the way scene files build them.
#pragma once
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include <nlohmann/json.hpp>

#include "FreshProcess.h"
#include "app/GameRegistry.h"
#include "level/BoostsKeeper.h"
#include "level/GameSystem.h"
#include "level/GameUpdatePause.h"
#include "level/panels/LevelPanels.h"
#include "platform/Time.h"
#include "platform/sdk/AnalyticsSdk.h"
#include "platform/sdk/RewardedVideoAd.h"
#include "platform/sdk/VideoAdvertisement.h"
#include "services/UnityAds.h"
#include "survivor/ComaState.h"
#include "survivor/PersonResources.h"
#include "survivor/PersonState.h"
#include "world/EnterLocation.h"
#include "world/MapData.h"
#include "platform/ComponentRegistry.h"
#include "platform/Engine.h"
#include "platform/PlayerPrefs.h"
#include "platform/SceneLoader.h"

namespace paneltest {

// Scenes the tests stand in; each is an empty scene.
inline const char* const EmptyScenes[] = {"Bush", "Fruit", "Airplane", "Forest", "Home", "Map"};

inline std::string AssetsDir() {
    static const std::string dir = [] {
        namespace fs = std::filesystem;
        fs::path root = fs::temp_directory_path() / ("veltrana-panel-assets-" + std::to_string(::getpid()));
        fs::create_directories(root / "scenes");
        for (const char* name : EmptyScenes)
            std::ofstream(root / "scenes" / (std::string(name) + ".json")) << R"({"objects": []})";
        std::error_code ec;
        for (const char* shared : {"templates", "config", "levels"})
            fs::create_directory_symlink(fs::path(VELTRANA_ASSETS_DIR) / shared, root / shared, ec);
        return root.string();
    }();
    return dir;
}

inline platform::EngineOptions Options() {
    static bool registered = [] {
        platform::ComponentRegistry::EnsureEngineComponents();
        RegisterGameComponents();
        return true;
    }();
    (void)registered;
    platform::EngineOptions o;
    o.assetsDir = AssetsDir();
    return o;
}

// An object tree from inline scene data, woken as a scene's objects are.
inline platform::GameObject* Build(const nlohmann::json& node, platform::GameObject* parent = nullptr) {
    return platform::SceneLoader::BuildObject(node, parent, "test");
}

// Every process-wide state a level panel touches, back to a fresh start.
inline void ResetLevelState() {
    platform::PlayerPrefs::DeleteAll();
    FreshProcess();
    platform::Time::SetTimeScale(1);
}

// A button and a label as the panels hold them.
inline nlohmann::json Button(const std::string& name) {
    return {{"name", name}, {"rect", {{"size", {100, 100}}}}, {"components", {{{"type", "Image"}}, {{"type", "Button"}}}}};
}
inline nlohmann::json Label(const std::string& name) { return {{"name", name}, {"rect", {{"size", {100, 40}}}}, {"components", {{{"type", "Text"}}}}}; }

}  // namespace paneltest

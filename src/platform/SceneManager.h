// SceneManager: the game's fourteen scenes by name and build index, and loading them. A load
// takes effect at the end of the current frame: the old scene's objects are disabled and
// destroyed (saving their keys) before the new scene's objects are created. An unknown or empty
// name is logged and ignored.
#pragma once
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Routine.h"

namespace platform {

class Engine;

class SceneLoadOperation : public AsyncOperation {
public:
    explicit SceneLoadOperation(std::string scene) : scene_(std::move(scene)) {}
    bool IsDone() const override { return done_; }
    const std::string& Scene() const { return scene_; }

private:
    friend class SceneManager;
    std::string scene_;
    bool done_ = false;
    int framesLeft_ = 2;  // an asynchronous load arrives two frames later, so an overlay is seen
};

class SceneManager {
public:
    // The game's scenes by build index, from assets/config/scenes.json ("buildScenes": [...]),
    // read once; empty (and one error) when the file is missing or malformed.
    static const std::vector<std::string>& BuildScenes();
    static int BuildIndexOf(std::string_view name);  // -1 for a scene outside the build
    static bool Exists(std::string_view name);        // a build scene or a test scene with data

    static std::string ActiveSceneName();
    static int ActiveSceneBuildIndex();

    static void LoadScene(std::string_view name);
    static void LoadScene(int buildIndex);
    // nullptr when the name is unknown.
    static std::shared_ptr<SceneLoadOperation> LoadSceneAsync(std::string_view name);

    static uint64_t AddSceneLoaded(std::function<void(const std::string&)> handler);
    static void RemoveSceneLoaded(uint64_t id);

    // The engine calls this at the end of every frame.
    static void ProcessPending(Engine& engine);
    static bool LoadPending();
    static void Reset();
};

}  // namespace platform

/*
 * Scene changes are requests that wait in one process-wide Pending record until ProcessPending
 * applies them, so the code that asks for a load keeps running in the old scene for the rest of
 * the frame. LoadScene fills the immediate slot and LoadSceneAsync adds to the async list, both
 * after Exists has accepted the name. Build indexes are positions in the list that BuildScenes
 * reads from the assets folder and keeps.
 */
#include "platform/SceneManager.h"

#include <map>

#include "platform/BuildPaths.h"
#include "platform/Engine.h"
#include "platform/Json.h"
#include "platform/Log.h"
#include "platform/SceneLoader.h"

namespace platform {
namespace {
// An empty immediate means no such load is waiting; a second LoadScene before the frame ends
// replaces the first. The async operations are shared with the callers who poll them.
struct Pending {
    std::string immediate;
    std::vector<std::shared_ptr<SceneLoadOperation>> async;
};
Pending& P() {
    static Pending p;
    return p;
}
}  // namespace

namespace {

// The game's scenes by build index live in its data, not in the engine.
constexpr const char* BuildScenesFile = "/config/scenes.json";
constexpr size_t MaxBuildScenes = 256;

// All or nothing: one bad entry empties the whole list, because skipping it would shift the build
// index of the scenes after it.
std::vector<std::string> ReadBuildScenes(const std::string& path) {
    std::vector<std::string> scenes;
    std::string error;
    auto doc = LoadJsonFile(path, &error);
    if (!doc) {
        Log::Error(error + "; no scene has a build index");
        return scenes;
    }
    // A document that is not an object gets end() here, so find is not called on it; the next
    // condition then rejects it.
    auto list = doc->is_object() ? doc->find("buildScenes") : doc->end();
    if (!doc->is_object() || list == doc->end() || !list->is_array() || list->size() > MaxBuildScenes) {
        Log::Error(path + ": buildScenes: expected a list of scene names; no scene has a build index");
        return scenes;
    }
    for (size_t i = 0; i < list->size(); ++i) {
        const auto& name = (*list)[i];
        if (!name.is_string() || name.get<std::string>().empty()) {
            Log::Error(path + ": buildScenes[" + std::to_string(i) + "]: expected a scene name");
            return {};
        }
        scenes.push_back(name.get<std::string>());
    }
    return scenes;
}
}  // namespace

const std::vector<std::string>& SceneManager::BuildScenes() {
    // Read once per assets folder: tests run engines over other folders.
    static std::map<std::string, std::vector<std::string>> byFolder;
    Engine* engine = Engine::TryGet();
    std::string folder = engine ? engine->AssetsDir() : BuildAssetsDir();
    auto it = byFolder.find(folder);
    // A failed read is kept too, as an empty list, so its error is logged once per folder. Map
    // nodes stay put, so references returned earlier survive later folders.
    if (it == byFolder.end()) it = byFolder.emplace(folder, ReadBuildScenes(folder + BuildScenesFile)).first;
    return it->second;
}


int SceneManager::BuildIndexOf(std::string_view name) {
    auto& s = BuildScenes();
    for (size_t i = 0; i < s.size(); ++i)
        if (s[i] == name) return static_cast<int>(i);
    return -1;
}

bool SceneManager::Exists(std::string_view name) {
    if (name.empty()) return false;
    return BuildIndexOf(name) >= 0 || !SceneLoader::ScenePath(std::string(name)).empty();
}

std::string SceneManager::ActiveSceneName() { return Engine::Get().ActiveScene().name; }
int SceneManager::ActiveSceneBuildIndex() { return Engine::Get().ActiveScene().buildIndex; }

void SceneManager::LoadScene(std::string_view name) {
    if (!Exists(name)) {
        Log::Error("LoadScene: unknown scene \"" + std::string(name) + "\"");
        return;
    }
    P().immediate = std::string(name);
}

void SceneManager::LoadScene(int buildIndex) {
    auto& s = BuildScenes();
    if (buildIndex < 0 || buildIndex >= static_cast<int>(s.size())) {
        Log::Error("LoadScene: no scene at build index " + std::to_string(buildIndex));
        return;
    }
    LoadScene(s[buildIndex]);
}

std::shared_ptr<SceneLoadOperation> SceneManager::LoadSceneAsync(std::string_view name) {
    if (!Exists(name)) {
        Log::Error("LoadSceneAsync: unknown scene \"" + std::string(name) + "\"");
        return nullptr;
    }
    auto op = std::make_shared<SceneLoadOperation>(std::string(name));
    P().async.push_back(op);
    return op;
}

uint64_t SceneManager::AddSceneLoaded(std::function<void(const std::string&)> handler) {
    return Engine::Get().SceneLoaded().Add(std::move(handler));
}

void SceneManager::RemoveSceneLoaded(uint64_t id) {
    // A handler may be removed after the engine is gone; there is then nothing to do.
    if (Engine* e = Engine::TryGet()) e->SceneLoaded().Remove(id);
}

bool SceneManager::LoadPending() { return !P().immediate.empty() || !P().async.empty(); }

// An immediate load beats the asynchronous ones. Otherwise the decrement runs for each operation,
// even once next is chosen, and the earliest request that is due wins: framesLeft_ goes 2, 1, 0,
// so it loads on the second call.
void SceneManager::ProcessPending(Engine& engine) {
    Pending& p = P();
    std::string next;
    if (!p.immediate.empty()) {
        next = p.immediate;
    } else {
        for (auto& op : p.async)
            if (--op->framesLeft_ <= 0 && next.empty()) next = op->scene_;
    }
    if (next.empty()) return;
    // The queue is emptied before the load, so a request made while the new scene is being set up
    // stays for the next call.
    p.immediate.clear();
    // Whatever else was loading belonged to the scene that is closing now.
    auto ops = std::move(p.async);
    p.async.clear();
    engine.LoadSceneNow(next);
    // Superseded operations become done as well, so done does not prove that their own scene was
    // loaded.
    for (auto& op : ops) op->done_ = true;
}

void SceneManager::Reset() { P() = Pending{}; }

}  // namespace platform

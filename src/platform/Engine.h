// Engine: owns the scenes and their objects, runs the frame loop and hands out the services
// (time, routines, scenes, store, backend). There is one engine at a time; tests create and tear
// one down per case on a fresh virtual clock. Game code reaches it through the static facades
// (Time, SceneManager, PlayerPrefs, Input, ...) and never keeps an Engine pointer.
//
// One frame: input -> time -> frame hooks (web) -> Start -> UI input -> Update -> delayed calls ->
// routines -> LateUpdate -> animation -> draw -> end of frame (destroy queue, scene change, store).
#pragma once
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <typeinfo>
#include <unordered_map>
#include <utility>
#include <vector>

#include "platform/Backend.h"
#include "platform/Component.h"
#include "platform/Event.h"
#include "platform/GameObject.h"
#include "platform/Routine.h"

namespace platform {

class Backend;
class PrefStore;
class Template;

struct SceneRecord {
    std::string name;
    int buildIndex = -1;
    std::vector<GameObject*> roots;
};

struct EngineOptions {
    std::string dataDir;  // "" keeps the store in memory
    bool headless = true;
    uint64_t seed = 0;
    bool hasSeed = false;
    std::string assetsDir;  // "" = the build's assets folder
};

class Engine {
public:
    explicit Engine(EngineOptions options, std::unique_ptr<Backend> backend = nullptr);
    ~Engine();  // quits nothing: call Shutdown() for the quit callbacks
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    static Engine& Get();  // the current engine; aborts when there is none
    static Engine* TryGet();

    // Runs one frame of the loop above.
    void Frame();
    // Runs frames until the application quits (the desktop loop).
    void Run();
    // Quit callbacks (active objects only), then the store is committed.
    void Quit();
    bool QuitRequested() const { return quitRequested_; }
    void RequestQuit() { quitRequested_ = true; }
    // Application pause and resume, sent to the components of active objects.
    void Pause(bool paused);
    bool Paused() const { return paused_; }

    // Objects.
    GameObject* CreateObject(std::string name, GameObject* parent = nullptr);
    // Adds a component built elsewhere (scene data, AddComponent) and runs its callbacks if due.
    Component* Attach(GameObject* object, std::unique_ptr<Component> component, std::string typeName);
    void Destroy(Object* object);           // at the end of this frame
    void DestroyImmediate(Object* object);  // callbacks now; memory at the end of this frame
    void DontDestroyOnLoad(GameObject* object);
    // Finishes an object tree made from data: wires it into the scene and runs Awake/OnEnable.
    void Activate(GameObject* root);

    // The object at "Root/Child/Name" from a root of the active scene, then of the long-lived
    // objects, active or not; nullptr when there is none.
    GameObject* ObjectAtPath(const std::string& path);
    // Walks the loaded scenes' objects in hierarchy order (active scene, then long-lived ones).
    // Every call is one whole-tree walk (TreeWalks); per-frame work asks the finders instead.
    void VisitAll(bool includeInactive, const std::function<void(GameObject*)>& fn);
    // The finders keep each answer until something it depends on changes: a component of the
    // asked type attached, switched, moved or freed, or an object with the asked tag. Pieces made
    // and freed every frame leave an answer about buttons standing, so asking every frame walks
    // no tree. Answers are in hierarchy order.
    template <class T>
    T* FindObjectOfType(bool includeInactive = false);
    template <class T>
    std::vector<T*> FindObjectsOfType(bool includeInactive = false);
    // Components whose type name (as scene data spells it) is `typeName`, in hierarchy order.
    std::vector<Component*> ComponentsNamed(std::string_view typeName, bool includeInactive = false);
    // Active objects with this tag, in hierarchy order.
    std::vector<GameObject*> ObjectsWithTag(std::string_view tag);
    GameObject* FirstWithTag(std::string_view tag);
    // Whole-tree walks since the engine started: VisitAll and every finder's answer that had to
    // be walked for. A frame whose components ask what they asked before adds none.
    uint64_t TreeWalks() const { return treeWalks_; }

    // Told by objects and components whenever what the finders see of them changes.
    // A subtree made, moved, reordered, switched on or off, retagged or freed:
    void NoteTreeChange(GameObject* subtree);
    // A component attached, enabled, disabled or destroyed:
    void NoteComponentChange(Component* component);

    // Scenes.
    SceneRecord& ActiveScene() { return *activeScene_; }
    SceneRecord& LongLivedScene() { return longLived_; }
    // Closes the active scene and builds `name` from its data now (SceneManager queues loads
    // and calls this at the end of a frame).
    void LoadSceneNow(const std::string& name);
    Event<const std::string&>& SceneLoaded() { return sceneLoaded_; }
    // The active scene's data could not be built (the reason is in the log): it stands empty.
    bool SceneBroken() const { return sceneBroken_; }
    // Scenes whose data could not be built since the engine started.
    int BrokenScenes() const { return brokenScenes_; }

    // Services.
    RoutineScheduler& Routines() { return routines_; }
    Backend& GetBackend() { return *backend_; }
    PrefStore* Store() { return store_.get(); }
    const EngineOptions& Options() const { return options_; }
    const std::string& AssetsDir() const { return assetsDir_; }

    // Time, driven by the backend's clock.
    double time = 0;       // scaled game time since start
    double realtime = 0;   // real time since start
    double deltaTime = 0;  // scaled
    double unscaledDeltaTime = 0;
    double timeScale = 1;
    uint64_t frameCount = 0;

    // Hooks of engine modules that need a turn every frame (web requests, UI input, animators).
    enum class HookPhase { BeforeStart, Input, AfterLateUpdate, Draw, EndOfFrame };
    uint64_t AddHook(HookPhase phase, std::function<void()> fn);
    void RemoveHook(uint64_t id);

    // Delayed calls on game time.
    void AddInvoke(Component* owner, std::string name, double delay, std::function<void()> fn);
    void CancelInvokes(const Component* owner, const std::string* name);
    bool IsInvoking(const Component* owner, const std::string& name) const;

    // Called by GameObject/Component when their active or enabled state changes.
    void OnActiveChanged(GameObject* object, bool wasActive);
    void OnEnabledChanged(Component* component);

private:
    EngineOptions options_;
    std::string assetsDir_;
    std::unique_ptr<Backend> backend_;
    std::unique_ptr<PrefStore> store_;
    RoutineScheduler routines_;
    std::vector<std::unique_ptr<GameObject>> objects_;  // owns every object
    std::vector<std::unique_ptr<Object>> graveyard_;    // freed at the end of the frame
    std::vector<Ref<Object>> destroyQueue_;
    std::vector<Ref<Component>> updateList_;      // woken components, until their type proves to have no Update
    std::vector<Ref<Component>> lateUpdateList_;  // the same for LateUpdate
    bool pruneUpdateLists_ = false;
    std::vector<Ref<Component>> startQueue_;
    std::vector<Ref<Component>> startSpare_;  // the last pass's list, emptied, kept for the next
    SceneRecord* activeScene_ = nullptr;
    std::vector<std::unique_ptr<SceneRecord>> scenes_;
    SceneRecord longLived_;
    Event<const std::string&> sceneLoaded_;
    bool quitRequested_ = false;
    bool sceneBroken_ = false;
    int brokenScenes_ = 0;
    bool quitDone_ = false;
    bool paused_ = false;
    struct Hook {
        uint64_t id;
        HookPhase phase;
        // Shared, so a hook that removes itself while it runs keeps running, and running one
        // costs no copy of what it holds.
        std::shared_ptr<const std::function<void()>> fn;
    };
    std::vector<Hook> hooks_;
    uint64_t nextHookId_ = 1;
    struct InvokeRecord {
        Ref<Component> owner;
        std::string name;
        double at;
        std::function<void()> fn;
        bool live = true;
    };
    std::vector<InvokeRecord> invokes_;

    void RunHooks(HookPhase phase);
    void RunStarts();
    void RunInvokes();
    void EndOfFrame();
    void DrainDestroyQueue();  // queued destroys, including those their callbacks queue
    void SwitchScene(const std::string& name);
    void DestroyTree(GameObject* object);  // callbacks now, memory at the end of the frame
    void AwakeAndEnable(GameObject* object);
    void DisableTree(GameObject* object);
    void CallAwake(Component* c);
    void CallEnable(Component* c);
    void CallDisable(Component* c);
    void CallDestroy(Component* c);
    void DetachFromParentOrScene(GameObject* object);
    void FreeObject(GameObject* object);
    template <class F>
    static void Guarded(const char* what, Component* c, F&& fn);

    // One kept answer of FindObjectsOfType: every live component of one type (on active objects
    // unless includeInactive), enabled or not, in hierarchy order.
    struct FindCacheEntry {
        std::function<void*(Component*)> cast;  // the component as the entry's type, or null
        bool includeInactive = false;
        bool valid = false;
        std::vector<std::pair<Component*, void*>> found;
    };
    // Which kept answers a component's concrete type belongs to; entries are tested once each,
    // as they appear, so a change costs one lookup per component and no cast.
    struct TypeMatches {
        size_t checked = 0;
        std::vector<size_t> entries;
    };
    struct TagCacheEntry {
        bool valid = false;
        std::vector<GameObject*> found;
    };
    // Entries are keyed by type_info address: the game links statically, one address per type.
    std::unordered_map<const std::type_info*, size_t> findIndex_[2];   // [includeInactive]
    std::unordered_map<const std::type_info*, size_t> exactIndex_[2];  // one concrete type only
    std::vector<FindCacheEntry> findEntries_;
    std::unordered_map<const std::type_info*, TypeMatches> typeMatches_;
    std::map<std::string, TagCacheEntry, std::less<>> tagCache_;
    size_t validAnswers_ = 0;
    uint64_t treeWalks_ = 0;

    template <class T>
    static void* CastTo(Component* c) {
        return dynamic_cast<T*>(c);
    }
    const std::vector<std::pair<Component*, void*>>& Found(const std::type_info& type, bool includeInactive,
                                                           void* (*cast)(Component*));
    const std::vector<std::pair<Component*, void*>>& FoundIn(std::unordered_map<const std::type_info*, size_t>& index,
                                                             const std::type_info& type, bool includeInactive,
                                                             std::function<void*(Component*)> cast);
    const std::vector<GameObject*>& TagAnswer(std::string_view tag);
    void ForgetAnswer(bool& valid);
    void ForgetAllAnswers();
    void NoteChangeOf(GameObject* object);
    void NoteChangeOfType(Component* component);
};

template <class T>
T* Engine::FindObjectOfType(bool includeInactive) {
    for (auto [c, t] : Found(typeid(T), includeInactive, &CastTo<T>))
        if (c->IsAlive() && (includeInactive || c->enabled())) return static_cast<T*>(t);
    return nullptr;
}

template <class T>
std::vector<T*> Engine::FindObjectsOfType(bool includeInactive) {
    const auto& found = Found(typeid(T), includeInactive, &CastTo<T>);
    std::vector<T*> out;
    out.reserve(found.size());
    for (auto [c, t] : found)
        if (c->IsAlive()) out.push_back(static_cast<T*>(t));
    return out;
}

// Free functions in the style game code expects.
void Destroy(Object* object);
void DestroyImmediate(Object* object);
void DontDestroyOnLoad(GameObject* object);
template <class T>
T* FindObjectOfType(bool includeInactive = false) {
    return Engine::Get().FindObjectOfType<T>(includeInactive);
}
template <class T>
std::vector<T*> FindObjectsOfType(bool includeInactive = false) {
    return Engine::Get().FindObjectsOfType<T>(includeInactive);
}

}  // namespace platform

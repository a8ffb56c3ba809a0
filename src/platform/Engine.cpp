/*
 * Owns the game's objects and scenes and drives them through their lifecycle, one frame at a time.
 * Callbacks may create, disable or destroy nearly anything, so the loops here walk by index, over
 * copies or through Ref handles, and destroyed objects wait in graveyard_ until the frame ends.
 * Frame runs starts, updates, invokes, routines, late updates and drawing, then carries out queued
 * destroys and scene changes. Finder results are cached, and each change to the tree or to a
 * component marks the affected answers stale.
 */
#include "platform/Engine.h"
#include "platform/BuildPaths.h"

#include <algorithm>
#include <cstdlib>
#include <exception>
#include <filesystem>

#include "platform/Backend.h"
#include "platform/Clock.h"
#include "platform/ComponentRegistry.h"
#include "platform/Http.h"
#include "platform/Input.h"
#include "platform/Log.h"
#include "platform/PlayerPrefs.h"
#include "platform/PrefStore.h"
#include "platform/Random.h"
#include "platform/SceneLoader.h"
#include "platform/SceneManager.h"

namespace platform {
namespace {
// The one running engine, not owned. The constructor sets it and the destructor clears it; Get and
// TryGet read it.
Engine* g_current = nullptr;
// Longest scaled step of one frame: a stall (debugger, slow disk) must not fast-forward the game.
constexpr double MaxDeltaTime = 1.0 / 3.0;
// Destroy callbacks may queue more destroys; this bounds a runaway chain.
constexpr int MaxDestroyPasses = 64;
}  // namespace

Engine::Engine(EngineOptions options, std::unique_ptr<Backend> backend)
    : options_(std::move(options)), backend_(std::move(backend)) {
    if (g_current) {
        Log::Error("Engine: a second engine was created while one is running");
        std::abort();
    }
    g_current = this;
    assetsDir_ = options_.assetsDir.empty() ? BuildAssetsDir() : options_.assetsDir;
    // A null backend selects the headless one, so backend_ is never null from here on.
    if (!backend_) backend_ = std::make_unique<HeadlessBackend>();
    // A headless run's wall clock moves with its frames, so time away can be tested in CPU time.
    if (backend_->Headless() && !Clock::Pinned()) Clock::PinToMachine();
    PrefStore::SetLogger([](int severity, const std::string& m) { Log::Write(static_cast<LogSeverity>(severity), m); });
    // Web answers are delivered on the frame thread, before any component runs.
    AddHook(HookPhase::BeforeStart, [] { Http::Poll(); });
    if (!options_.dataDir.empty()) {
        std::error_code ec;
        // The error_code overload keeps a failed directory creation from throwing out of the
        // constructor.
        std::filesystem::create_directories(options_.dataDir, ec);
        store_ = std::make_unique<PrefStore>(options_.dataDir + "/prefs.sqlite");
        PlayerPrefs::Bind(store_.get());
    }
    if (options_.hasSeed) Random::InitState(options_.seed);
    Input::Reset();
    SceneManager::Reset();
    // An unnamed empty scene exists from the start, so activeScene_ is valid before the first
    // scene is loaded.
    scenes_.push_back(std::make_unique<SceneRecord>());
    activeScene_ = scenes_.back().get();
    longLived_.name = "DontDestroyOnLoad";
}

Engine::~Engine() {
    // Tear the world down the way a closing application does: every live component gets its
    // disable and destroy callbacks, so nothing leaks into the next engine of a test run.
    auto roots = activeScene_->roots;
    // Walks a copy because DestroyTree removes each root from the scene's own list.
    for (GameObject* root : roots) DestroyTree(root);
    auto longLived = longLived_.roots;
    for (GameObject* root : longLived) DestroyTree(root);
    routines_.Clear();
    Http::Shutdown();
    // Covers objects the two walks above missed, such as ones created by a destroy callback. All
    // are invalidated before any is freed, so no destructor finds a handle to an already freed
    // neighbour that still claims to be alive.
    for (auto& o : objects_) o->Invalidate();
    for (auto& o : objects_)
        for (auto& c : o->components_) c->Invalidate();
    objects_.clear();
    graveyard_.clear();
    if (store_) {
        // Commit while the store is still bound; the destroy callbacks above may have written
        // preferences.
        store_->Commit();
        PlayerPrefs::Bind(nullptr);
    }
    // Cleared late, because destroy callbacks may still call Engine::Get, which aborts when this
    // is null.
    g_current = nullptr;
    Clock::Reset();
}

Engine& Engine::Get() {
    if (!g_current) {
        Log::Error("Engine::Get: no engine is running");
        std::abort();
    }
    return *g_current;
}

Engine* Engine::TryGet() { return g_current; }

template <class F>
void Engine::Guarded(const char* what, Component* c, F&& fn) {
    // An exception ends only this one callback; it is logged as, for example, "Exception in
    // Image.Update: ..." and the frame goes on. State set before the call, such as awakened_ or
    // started_, stays set, so a callback that threw is not tried again.
    try {
        fn();
    } catch (const std::exception& e) {
        Log::Error(std::string("Exception in ") + (c ? c->TypeName() : std::string("?")) + "." + what + ": " +
                   e.what());
    } catch (...) {
        Log::Error(std::string("Unknown exception in ") + (c ? c->TypeName() : std::string("?")) + "." + what);
    }
}

// ---- objects -------------------------------------------------------------------------------

GameObject* Engine::CreateObject(std::string name, GameObject* parent) {
    auto owned = std::make_unique<GameObject>(std::move(name));
    GameObject* object = owned.get();
    // The object remembers its slot in objects_, so FreeObject can remove it without a search.
    // Each move within the pool must update this index.
    object->poolIndex_ = objects_.size();
    objects_.push_back(std::move(owned));
    if (parent) {
        object->scene_ = parent->scene_;
        object->parent_ = parent;
        parent->children_.push_back(object);
    } else {
        object->scene_ = activeScene_;
        activeScene_->roots.push_back(object);
    }
    NoteTreeChange(object);
    return object;
}

Component* Engine::Attach(GameObject* object, std::unique_ptr<Component> component, std::string typeName) {
    Component* c = component.get();
    c->owner_ = object;
    c->typeName_ = typeName.empty() ? ComponentRegistry::NameOf(*c) : std::move(typeName);
    object->components_.push_back(std::move(component));
    // Comes after the component joins the list and before its callbacks, so a finder called from
    // Awake already sees it.
    NoteComponentChange(c);
    // Objects still being assembled get no callbacks here; Activate delivers them once the whole
    // tree stands.
    if (object->built_ && object->activeInHierarchy() && !object->IsDestroying()) {
        CallAwake(c);
        // Checked again because Awake may have destroyed the component, disabled it or switched
        // off its object.
        if (c->IsAlive() && c->enabled_ && object->activeInHierarchy()) CallEnable(c);
    }
    return c;
}

void Engine::CallAwake(Component* c) {
    if (c->awakened_) return;
    // Set before the call, so an Awake that toggles its own object does not run twice. It also
    // keeps each component from being entered in the three lists more than once.
    c->awakened_ = true;
    updateList_.emplace_back(c);
    lateUpdateList_.emplace_back(c);
    startQueue_.emplace_back(c);
    Guarded("Awake", c, [c] { c->Awake(); });
}

void Engine::CallEnable(Component* c) {
    if (c->enabledCalled_ || !c->IsAlive()) return;
    // enabledCalled_ pairs the two callbacks: OnDisable runs only after an OnEnable, and a second
    // enable in a row does nothing. Frame also requires it for Update and LateUpdate.
    c->enabledCalled_ = true;
    Guarded("OnEnable", c, [c] { c->OnEnable(); });
}

void Engine::CallDisable(Component* c) {
    // Comes before the early return, so routines stop even when OnEnable was never called.
    routines_.StopAll(c);
    if (!c->enabledCalled_) return;
    c->enabledCalled_ = false;
    Guarded("OnDisable", c, [c] { c->OnDisable(); });
}

void Engine::CallDestroy(Component* c) {
    if (!c->IsAlive()) return;
    routines_.StopAll(c);
    CancelInvokes(c, nullptr);
    // A component that never woke gets no OnDestroy. Invalidation follows the callback, so the
    // component still counts as alive while it cleans up.
    if (c->awakened_) Guarded("OnDestroy", c, [c] { c->OnDestroy(); });
    c->Invalidate();
    // Noted after invalidation, since a finder run inside OnDestroy could have cached this
    // component again.
    NoteComponentChange(c);
}

void Engine::Activate(GameObject* root) {
    // Marks the whole subtree, inactive objects included, before the first Awake. An Awake can
    // then switch on or extend any part of the tree and the callbacks will follow.
    root->Visit(true, [](GameObject* o) { o->built_ = true; });
    AwakeAndEnable(root);
}

void Engine::AwakeAndEnable(GameObject* object) {
    if (!object->IsAlive() || !object->built_ || !object->activeInHierarchy()) return;
    // By index with the size read anew, because an Awake may attach more components to this
    // object.
    for (size_t i = 0; i < object->components_.size(); ++i) {
        Component* c = object->components_[i].get();
        if (!c->IsAlive()) continue;
        if (!c->awakened_) CallAwake(c);
        // A callback may have destroyed or deactivated the object; the rest of its components and
        // children then wait for the next activation.
        if (!object->IsAlive() || !object->activeInHierarchy()) return;
        if (c->IsAlive() && c->enabled_) CallEnable(c);
        if (!object->IsAlive() || !object->activeInHierarchy()) return;
    }
    // A copy, as callbacks may add or move children. A child that has moved to another parent in
    // the meantime is skipped.
    auto children = object->children_;
    for (GameObject* child : children)
        if (child->IsAlive() && child->parent_ == object) AwakeAndEnable(child);
}

void Engine::DisableTree(GameObject* object) {
    for (size_t i = 0; i < object->components_.size(); ++i) {
        Component* c = object->components_[i].get();
        if (c->IsAlive()) CallDisable(c);
    }
    auto children = object->children_;
    // A child that is switched off itself was already disabled, together with everything below it.
    for (GameObject* child : children)
        if (child->IsAlive() && child->activeSelf_) DisableTree(child);
}

void Engine::OnActiveChanged(GameObject* object, bool wasActive) {
    bool now = object->activeInHierarchy();
    // Compares the effective state, not the object's own flag. Switching on a child under an
    // inactive parent gives false before and after, so nothing is called.
    if (!object->built_ || wasActive == now) return;
    if (now)
        AwakeAndEnable(object);
    else
        DisableTree(object);
}

void Engine::OnEnabledChanged(Component* c) {
    if (!c->owner_ || !c->owner_->built_ || !c->IsAlive()) return;
    bool active = c->owner_->activeInHierarchy();
    // Enabling a component on an inactive object does nothing yet; AwakeAndEnable picks it up when
    // the object becomes active.
    if (c->enabled_ && active) {
        if (!c->awakened_) CallAwake(c);
        CallEnable(c);
    } else if (!c->enabled_) {
        CallDisable(c);
    }
}

void Engine::Destroy(Object* object) {
    // Null, dead and already queued objects are ignored, so destroying something twice in a frame
    // is harmless.
    if (!object || !object->IsAlive() || object->destroying_) return;
    object->destroying_ = true;
    if (auto* go = dynamic_cast<GameObject*>(object)) {
        // Marks the whole subtree at once, so RunStarts will not start a component that is about
        // to go. The callbacks themselves wait for DrainDestroyQueue.
        go->Visit(true, [](GameObject* o) {
            o->destroying_ = true;
            for (auto& c : o->components_) c->destroying_ = true;
        });
    }
    destroyQueue_.emplace_back(object);
}

void Engine::DestroyImmediate(Object* object) {
    if (!object || !object->IsAlive()) return;
    if (auto* go = dynamic_cast<GameObject*>(object)) {
        DestroyTree(go);
        return;
    }
    auto* c = static_cast<Component*>(object);
    c->destroying_ = true;
    NoteComponentChange(c);
    CallDisable(c);
    CallDestroy(c);
    GameObject* owner = c->owner_;
    auto& list = owner->components_;
    // Searched only now, since the callbacks above may have changed the list and any earlier
    // position in it. The component goes to the graveyard because its own code may still be on the
    // call stack.
    for (auto it = list.begin(); it != list.end(); ++it) {
        if (it->get() == c) {
            graveyard_.push_back(std::move(*it));
            list.erase(it);
            break;
        }
    }
}

void Engine::DestroyTree(GameObject* object) {
    if (!object->IsAlive()) return;
    object->Visit(true, [](GameObject* o) {
        o->destroying_ = true;
        for (auto& c : o->components_) c->destroying_ = true;
    });
    if (object->activeInHierarchy() && object->built_) DisableTree(object);
    // Destroy callbacks run parent first, then children in hierarchy order.
    std::vector<GameObject*> order;
    // Collected after DisableTree, so the order reflects changes made by OnDisable callbacks.
    object->Visit(true, [&](GameObject* o) { order.push_back(o); });
    for (GameObject* o : order) {
        for (size_t i = 0; i < o->components_.size(); ++i) CallDestroy(o->components_[i].get());
    }
    // Only the top object is unlinked; the links below it stay, as the whole subtree is retired
    // together.
    DetachFromParentOrScene(object);
    // Backwards through a parent-first list, so children are retired before their parents.
    for (auto it = order.rbegin(); it != order.rend(); ++it) {
        (*it)->Invalidate();
        FreeObject(*it);
    }
}

void Engine::DetachFromParentOrScene(GameObject* object) {
    NoteTreeChange(object);
    if (object->parent_) {
        auto& siblings = object->parent_->children_;
        siblings.erase(std::remove(siblings.begin(), siblings.end(), object), siblings.end());
        object->parent_ = nullptr;
        GameObject::HierarchyChanged();
    } else if (object->scene_) {
        auto& roots = object->scene_->roots;
        roots.erase(std::remove(roots.begin(), roots.end(), object), roots.end());
    }
}

void Engine::FreeObject(GameObject* object) {
    size_t index = object->poolIndex_;
    // A stale index or an object already freed fails this test and is left alone.
    if (index >= objects_.size() || objects_[index].get() != object) return;
    graveyard_.push_back(std::move(objects_[index]));
    // The last object fills the gap: freeing slot 0 of A, B, C leaves C, B, with C's index now 0.
    // This is constant time but does not keep objects_ in creation order.
    if (index + 1 != objects_.size()) {
        objects_[index] = std::move(objects_.back());
        objects_[index]->poolIndex_ = index;
    }
    objects_.pop_back();
}

void Engine::DontDestroyOnLoad(GameObject* object) {
    if (!object || !object->IsAlive()) return;
    // The whole tree moves, even when a child was passed, because scenes hold roots only.
    GameObject* root = object->Root();
    if (root->scene_ == &longLived_) return;
    DetachFromParentOrScene(root);  // notes the change
    longLived_.roots.push_back(root);
    root->Visit(true, [this](GameObject* o) { o->scene_ = &longLived_; });
}

GameObject* Engine::ObjectAtPath(const std::string& path) {
    size_t slash = path.find('/');
    // For "Canvas/Panel/Title" the root is "Canvas" and Find gets "Panel/Title". If one root of
    // that name lacks the rest of the path, the search goes on to the next, with the active scene
    // ahead of the long-lived one.
    std::string rootName = path.substr(0, slash);
    for (SceneRecord* scene : {activeScene_, &longLived_})
        for (GameObject* r : scene->roots) {
            if (!r->IsAlive() || r->name() != rootName) continue;
            if (slash == std::string::npos) return r;
            if (GameObject* o = r->Find(path.substr(slash + 1))) return o;
        }
    return nullptr;
}

void Engine::VisitAll(bool includeInactive, const std::function<void(GameObject*)>& fn) {
    ++treeWalks_;
    auto roots = activeScene_->roots;
    for (GameObject* r : roots)
        if (r->IsAlive()) r->Visit(includeInactive, fn);
    auto longLived = longLived_.roots;
    for (GameObject* r : longLived)
        if (r->IsAlive()) r->Visit(includeInactive, fn);
}

// ---- kept answers of the finders ---------------------------------------------------------

const std::vector<std::pair<Component*, void*>>& Engine::Found(const std::type_info& type, bool includeInactive,
                                                               void* (*cast)(Component*)) {
    // Active-only and all-inclusive answers differ for the same type, so each has its own index.
    return FoundIn(findIndex_[includeInactive ? 1 : 0], type, includeInactive, cast);
}

const std::vector<std::pair<Component*, void*>>& Engine::FoundIn(
    std::unordered_map<const std::type_info*, size_t>& index, const std::type_info& type, bool includeInactive,
    std::function<void*(Component*)> cast) {
    // The index maps a type to a position in findEntries_, which only grows, so stored positions
    // stay right. The cast is kept only for a new entry; later calls reuse the first one. The
    // returned reference is the kept list itself, which the next rebuild clears and refills.
    auto [at, added] = index.try_emplace(&type, findEntries_.size());
    if (added) findEntries_.push_back({std::move(cast), includeInactive, false, {}});
    FindCacheEntry& entry = findEntries_[at->second];
    if (!entry.valid) {
        entry.found.clear();
        VisitAll(includeInactive, [&](GameObject* o) {
            for (auto& c : o->components_)
                if (c->IsAlive())
                    if (void* t = entry.cast(c.get())) entry.found.emplace_back(c.get(), t);
        });
        entry.valid = true;
        // Counts the valid answers, so that changes cost next to nothing while the count is zero.
        ++validAnswers_;
    }
    return entry.found;
}

const std::vector<GameObject*>& Engine::TagAnswer(std::string_view tag) {
    auto at = tagCache_.find(tag);
    if (at == tagCache_.end()) at = tagCache_.emplace(std::string(tag), TagCacheEntry{}).first;
    TagCacheEntry& entry = at->second;
    if (!entry.valid) {
        entry.found.clear();
        VisitAll(false, [&](GameObject* o) {
            if (o->tag_ == tag) entry.found.push_back(o);
        });
        entry.valid = true;
        ++validAnswers_;
    }
    return entry.found;
}

std::vector<Component*> Engine::ComponentsNamed(std::string_view typeName, bool includeInactive) {
    std::vector<Component*> out;
    const std::type_info* type = ComponentRegistry::TypeOf(typeName);
    if (!type) return out;
    auto exact = [type](Component* c) -> void* { return typeid(*c) == *type ? c : nullptr; };
    // One C++ type may be registered under several names, so the exact type narrows the list and
    // the name check then picks the ones attached under this name.
    for (auto [c, t] : FoundIn(exactIndex_[includeInactive ? 1 : 0], *type, includeInactive, exact))
        if (c->IsAlive() && c->TypeName() == typeName) out.push_back(c);
    return out;
}

std::vector<GameObject*> Engine::ObjectsWithTag(std::string_view tag) {
    std::vector<GameObject*> out;
    for (GameObject* o : TagAnswer(tag))
        if (o->IsAlive()) out.push_back(o);
    return out;
}

GameObject* Engine::FirstWithTag(std::string_view tag) {
    for (GameObject* o : TagAnswer(tag))
        if (o->IsAlive()) return o;
    return nullptr;
}

void Engine::ForgetAnswer(bool& valid) {
    // An answer already stale must not be counted down twice, or validAnswers_ would no longer
    // match the flags.
    if (!valid) return;
    valid = false;
    --validAnswers_;
}

void Engine::ForgetAllAnswers() {
    for (auto& e : findEntries_) e.valid = false;
    for (auto& [tag, e] : tagCache_) e.valid = false;
    validAnswers_ = 0;
}

void Engine::NoteChangeOfType(Component* c) {
    TypeMatches& matches = typeMatches_[&typeid(*c)];
    // Remembers per dynamic type which entries match, so each entry is tested once per type. With
    // checked at 3 and 5 entries, only 3 and 4 are tried. This relies on a cast's success
    // depending on the type alone.
    for (; matches.checked < findEntries_.size(); ++matches.checked)
        if (findEntries_[matches.checked].cast(c)) matches.entries.push_back(matches.checked);
    for (size_t i : matches.entries) ForgetAnswer(findEntries_[i].valid);
}

void Engine::NoteChangeOf(GameObject* object) {
    // The tag answer goes stale along with those of the components, since this object may appear
    // in or vanish from both.
    if (!tagCache_.empty())
        if (auto at = tagCache_.find(object->tag_); at != tagCache_.end()) ForgetAnswer(at->second.valid);
    for (auto& c : object->components_) NoteChangeOfType(c.get());
}

void Engine::NoteTreeChange(GameObject* subtree) {
    if (validAnswers_ == 0 || !subtree) return;
    NoteChangeOf(subtree);
    // Children of a destroyed subtree are still alive here: the destroy detaches before it frees.
    for (GameObject* child : subtree->children_) NoteTreeChange(child);
}

void Engine::NoteComponentChange(Component* component) {
    if (validAnswers_ == 0 || !component) return;
    NoteChangeOfType(component);
}

// ---- frame ---------------------------------------------------------------------------------

uint64_t Engine::AddHook(HookPhase phase, std::function<void()> fn) {
    uint64_t id = nextHookId_++;
    hooks_.push_back({id, phase, std::make_shared<const std::function<void()>>(std::move(fn))});
    return id;
}

void Engine::RemoveHook(uint64_t id) {
    // The record stays with an empty function instead of being erased, which would shift the
    // entries under a RunHooks loop in progress.
    for (auto& h : hooks_)
        if (h.id == id) h.fn = nullptr;
}

void Engine::RunHooks(HookPhase phase) {
    for (size_t i = 0; i < hooks_.size(); ++i) {
        if (hooks_[i].phase != phase || !hooks_[i].fn || !*hooks_[i].fn) continue;
        // Holds its own share of the function, so a hook may remove itself or add others while it
        // runs. A hook added for the running phase is reached in the same loop.
        std::shared_ptr<const std::function<void()>> fn = hooks_[i].fn;
        (*fn)();
    }
}

void Engine::RunStarts() {
    // A Start may create components whose own Start should run in the same frame, hence several
    // passes. After 8 passes the remainder waits for the next frame.
    for (int pass = 0; pass < 8 && !startQueue_.empty(); ++pass) {
        // The lists trade places, so neither is allocated again on every frame.
        std::vector<Ref<Component>> queue = std::move(startSpare_);
        queue.clear();
        queue.swap(startQueue_);
        for (auto& ref : queue) {
            Component* c = ref.get();
            // Leaving out a component here drops it from the queue for good; only disabled or
            // inactive ones are put back below.
            if (!c || c->started_ || c->destroying_ || c->owner_->IsDestroying()) continue;
            if (!c->enabled_ || !c->owner_->activeInHierarchy()) {
                startQueue_.push_back(ref);  // deferred until it is first active
                continue;
            }
            c->started_ = true;
            Guarded("Start", c, [c] { c->Start(); });
        }
        queue.clear();
        startSpare_ = std::move(queue);
        bool onlyWaiting = std::all_of(startQueue_.begin(), startQueue_.end(), [](const Ref<Component>& r) {
            Component* c = r.get();
            return !c || !c->enabled_ || !c->owner_->activeInHierarchy();
        });
        // What is left cannot start now, so another pass would only shuffle the same entries.
        if (onlyWaiting) break;
    }
}

void Engine::AddInvoke(Component* owner, std::string name, double delay, std::function<void()> fn) {
    // Due times are in scaled game time: a delay of 2 added at time 5 fires in the first frame
    // whose time is at least 7, and not while timeScale is 0.
    invokes_.push_back({Ref<Component>(owner), std::move(name), time + delay, std::move(fn), true});
}

void Engine::CancelInvokes(const Component* owner, const std::string* name) {
    // Marked rather than erased because RunInvokes may be walking the list by index. A null name
    // cancels everything the owner has pending.
    for (auto& inv : invokes_)
        if (inv.owner.get() == owner && (!name || inv.name == *name)) inv.live = false;
}

bool Engine::IsInvoking(const Component* owner, const std::string& name) const {
    for (auto& inv : invokes_)
        if (inv.live && inv.owner.get() == owner && inv.name == name) return true;
    return false;
}

void Engine::RunInvokes() {
    // The count is fixed up front, so an invoke added by a callback waits for the next frame even
    // with a delay of 0.
    size_t n = invokes_.size();
    for (size_t i = 0; i < n; ++i) {
        if (!invokes_[i].live || invokes_[i].at > time) continue;
        Component* owner = invokes_[i].owner.get();
        if (!owner) {
            invokes_[i].live = false;
            continue;
        }
        // The call stays pending while its object is inactive and fires in the first frame that
        // finds it active again.
        if (!owner->gameObject().activeInHierarchy()) continue;
        // Marked done before the call, so the callback may schedule the same name again. The
        // function and name are copied because such an addition can reallocate invokes_.
        invokes_[i].live = false;
        auto fn = invokes_[i].fn;
        std::string name = invokes_[i].name;
        if (fn)
            Guarded("Invoke", owner, fn);
        else if (!owner->ReceiveMessage(name, MessageArg{}))
            Log::Error("Invoke: " + owner->TypeName() + " has no handler named " + name);
    }
    std::erase_if(invokes_, [](const InvokeRecord& r) { return !r.live; });
}

void Engine::Frame() {
    backend_->BeginFrame(*this);
    Input::BeginFrame();
    double now = backend_->Now();
    // A clock that steps backwards counts as no time passed.
    unscaledDeltaTime = std::max(0.0, now - realtime);
    realtime = now;
    // The cap comes before the scale: a 2 second stall gives a step of 1/3 at timeScale 1 and 1/6
    // at 0.5, while unscaledDeltaTime still reports 2.
    deltaTime = std::min(unscaledDeltaTime, MaxDeltaTime) * timeScale;
    time += deltaTime;
    ++frameCount;

    RunHooks(HookPhase::BeforeStart);
    RunStarts();
    RunHooks(HookPhase::Input);

    // Components woken during this loop are left out; they have not started yet and get their
    // first Update next frame, after RunStarts.
    size_t n = updateList_.size();
    for (size_t i = 0; i < n; ++i) {
        Component* c = updateList_[i].get();
        // Reading c after its Update is possible even if the call destroyed it, as the graveyard
        // holds the memory until EndOfFrame.
        if (c && c->started_ && c->enabledCalled_ && !c->noUpdate_) Guarded("Update", c, [c] { c->Update(); });
        if (!c || c->noUpdate_) pruneUpdateLists_ = true;  // any object or handle may be gone now
    }
    RunInvokes();
    routines_.Tick();
    n = lateUpdateList_.size();
    for (size_t i = 0; i < n; ++i) {
        Component* c = lateUpdateList_[i].get();
        if (c && c->started_ && c->enabledCalled_ && !c->noLateUpdate_)
            Guarded("LateUpdate", c, [c] { c->LateUpdate(); });
        if (!c || c->noLateUpdate_) pruneUpdateLists_ = true;
    }
    RunHooks(HookPhase::AfterLateUpdate);
    // Drawing precedes EndOfFrame, so an object queued by Destroy in this frame is still in the
    // scene when it is drawn.
    backend_->Draw(*this);
    RunHooks(HookPhase::Draw);
    EndOfFrame();
    RunHooks(HookPhase::EndOfFrame);
    backend_->EndFrame(*this);
}

void Engine::DrainDestroyQueue() {
    for (int pass = 0; pass < MaxDestroyPasses && !destroyQueue_.empty(); ++pass) {
        std::vector<Ref<Object>> queue;
        // Swapped out so that callbacks can queue more, which the next pass handles. Anything left
        // after the last pass stays queued for the next frame.
        queue.swap(destroyQueue_);
        for (auto& ref : queue) {
            Object* o = ref.get();
            // Already gone, for instance a child whose parent came earlier in the queue.
            if (!o) continue;
            if (auto* go = dynamic_cast<GameObject*>(o))
                DestroyTree(go);
            else
                DestroyImmediate(o);
        }
    }
}

void Engine::EndOfFrame() {
    DrainDestroyQueue();
    SceneManager::ProcessPending(*this);
    // Lists are swept only in a frame that met a freed component or one without the call.
    if (pruneUpdateLists_) {
        std::erase_if(updateList_, [](const Ref<Component>& r) { return !r || r.get()->noUpdate_; });
        std::erase_if(lateUpdateList_, [](const Ref<Component>& r) { return !r || r.get()->noLateUpdate_; });
        pruneUpdateLists_ = false;
    }
    // Must follow the destroys and the scene change, both of which fill the graveyard; this is
    // where the memory is released.
    graveyard_.clear();
    // Real time, so the store's clock keeps moving while timeScale is 0.
    if (store_) store_->Tick(realtime);
}

void Engine::SwitchScene(const std::string& name) {
    // The old scene closes completely (its components save their keys) before the new one exists.
    auto roots = activeScene_->roots;
    for (GameObject* root : roots) DestroyTree(root);
    // Also carries out destroys queued earlier in the frame or by the old scene's callbacks, so
    // they do not linger into the new scene.
    DrainDestroyQueue();
    PlayerPrefs::Save();
    auto record = std::make_unique<SceneRecord>();
    record->name = name;
    record->buildIndex = SceneManager::BuildIndexOf(name);
    SceneRecord* previous = activeScene_;
    // Cached answers were gathered from the old scene's roots, and VisitAll is about to walk
    // different ones.
    ForgetAllAnswers();
    activeScene_ = record.get();
    scenes_.push_back(std::move(record));
    // The old record is erased after the new one is active, so activeScene_ never points at a
    // freed scene. Records sit behind unique_ptr, so moving the list leaves the pointer good.
    std::erase_if(scenes_, [previous](const std::unique_ptr<SceneRecord>& s) { return s.get() == previous; });
    sceneBroken_ = !SceneLoader::BuildScene(*this, name);
    if (sceneBroken_) ++brokenScenes_;
    // Listeners are told even when the build failed; sceneBroken_ carries the outcome.
    sceneLoaded_.Invoke(name);
}

void Engine::LoadSceneNow(const std::string& name) { SwitchScene(name); }

void Engine::Pause(bool paused) {
    paused_ = paused;
    std::vector<Component*> targets;
    VisitAll(false, [&](GameObject* o) {
        for (auto& c : o->components_)
            if (c->IsAlive() && c->awakened_) targets.push_back(c.get());
    });
    // Handles, because one component's pause callback may destroy another that is still to come.
    std::vector<Ref<Component>> refs(targets.begin(), targets.end());
    for (auto& r : refs)
        if (Component* c = r.get()) Guarded("OnApplicationPause", c, [c, paused] { c->OnApplicationPause(paused); });
    PlayerPrefs::Save();
}

void Engine::Quit() {
    // Run calls this after its loop, so the guard keeps the callbacks from running twice when Quit
    // was also called directly.
    if (quitDone_) return;
    quitDone_ = true;
    quitRequested_ = true;
    std::vector<Ref<Component>> refs;
    VisitAll(false, [&](GameObject* o) {
        for (auto& c : o->components_)
            if (c->IsAlive() && c->awakened_) refs.emplace_back(c.get());
    });
    for (auto& r : refs)
        if (Component* c = r.get()) Guarded("OnApplicationQuit", c, [c] { c->OnApplicationQuit(); });
    PlayerPrefs::Save();
}

// The request is looked at between frames only, so a frame that asks to quit still finishes its
// updates, drawing and destroys.
void Engine::Run() {
    while (!quitRequested_) Frame();
    Quit();
}

// These shorthands go through Engine::Get, so calling one with no engine running aborts the
// program.
void Destroy(Object* object) { Engine::Get().Destroy(object); }
void DestroyImmediate(Object* object) { Engine::Get().DestroyImmediate(object); }
void DontDestroyOnLoad(GameObject* object) { Engine::Get().DontDestroyOnLoad(object); }

}  // namespace platform

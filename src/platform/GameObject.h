// GameObject: a node of a scene's hierarchy with a name, a tag, an active flag, a transform (and a
// rect transform for UI) and an ordered list of components. Objects are created and destroyed only
// through the engine (scene data, Instantiate, Destroy); game code holds them by Ref<GameObject>.
#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Object.h"
#include "platform/Vector.h"

namespace platform {

class Component;
class Engine;
struct MessageArg;
struct ObjectSource;
enum class SendMessageOptions;
struct SceneRecord;

struct Transform {
    Vector3 localPosition;
    float localRotationZ = 0;  // degrees, counter-clockwise
    Vector3 localScale{1, 1, 1};
};

// Anchors, pivot and size of a UI element, relative to its parent's rect (y grows upwards).
struct RectTransform {
    Vector2 anchorMin{0.5f, 0.5f};
    Vector2 anchorMax{0.5f, 0.5f};
    Vector2 pivot{0.5f, 0.5f};
    Vector2 anchoredPosition;
    Vector2 sizeDelta{100, 100};
};

class GameObject : public Object {
public:
    explicit GameObject(std::string name = "GameObject");
    ~GameObject() override;

    const std::string& name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }
    const std::string& tag() const { return tag_; }
    void SetTag(std::string tag);
    bool CompareTag(std::string_view tag) const { return tag_ == tag; }

    bool activeSelf() const { return activeSelf_; }
    bool activeInHierarchy() const;
    // Enables or disables this object and, through the hierarchy, its children.
    void SetActive(bool on);

    // Hierarchy.
    GameObject* parent() const { return parent_; }
    void SetParent(GameObject* parent, bool worldPositionStays = false);
    int ChildCount() const { return static_cast<int>(children_.size()); }
    GameObject* GetChild(int index) const;
    const std::vector<GameObject*>& Children() const { return children_; }
    int GetSiblingIndex() const;
    void SetSiblingIndex(int index);  // clamps negative and too large indexes
    void SetAsLastSibling() { SetSiblingIndex(1 << 30); }
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    GameObject* Find(std::string_view path) const;  // a child by "A/B/C", inactive ones included
    std::string Path() const;                       // "Root/Child/Name"
    GameObject* Root();

    // Transform.
    Transform transform;
    Vector3 Position() const;  // world position
    void SetPosition(Vector3 world);
    float WorldRotationZ() const;
    Vector3 LossyScale() const;
    Vector2 TransformPoint(Vector2 local) const;
    Vector2 InverseTransformPoint(Vector2 world) const;

    // UI rect transform; only objects made for UI have one.
    bool IsUI() const { return rect_ != nullptr; }
    RectTransform& rect();  // adds one on first use
    const RectTransform* rectOrNull() const { return rect_.get(); }
    // This object's rect in canvas space (design pixels, y up), with the scales of its ancestors.
    Rect WorldRect() const;
    Vector2 RectSize() const;  // unscaled size of the computed rect

    // Components.
    template <class T>
    T* AddComponent();
    Component* AddComponent(std::unique_ptr<Component> c, std::string typeName);
    template <class T>
    T* GetComponent() const;
    template <class T>
    std::vector<T*> GetComponents() const;
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
    template <class T>
    T* GetComponentInParent() const;
    const std::vector<std::unique_ptr<Component>>& Components() const { return components_; }

    // Named message to every component of this object, synchronously. With RequireReceiver a
    // message no component handles writes one error line to the log.
    void SendMessage(std::string_view name, const MessageArg& arg, SendMessageOptions options);
    void SendMessage(std::string_view name, const MessageArg& arg);  // receiver required
    void SendMessage(std::string_view name);                         // receiver required

    // Static finders over the loaded scenes (active scene first, then the long-lived objects).
    // Find: an active object by name, or by path "Root/Child" (children on the path may be
    // inactive, as a path names them exactly). FindWithTag: active objects only.
    static GameObject* FindObject(std::string_view nameOrPath);
    static GameObject* FindWithTag(std::string_view tag);
    static std::vector<GameObject*> FindGameObjectsWithTag(std::string_view tag);

    SceneRecord* scene() const { return scene_; }
    // While false (scene data being read) activation changes run no callbacks.
    void SetBuilt(bool built) { built_ = built; }
    bool Built() const { return built_; }
    // The data this object was built from, so that a live object can be instantiated again.
    std::shared_ptr<const ObjectSource> source;
    void Visit(bool includeInactive, const std::function<void(GameObject*)>& fn);

private:
    friend class Engine;
    friend class Component;
    std::string name_;
    std::string tag_ = "Untagged";
    bool activeSelf_ = true;
    GameObject* parent_ = nullptr;
    // activeInHierarchy as last walked, good while no object anywhere has changed its own
    // active flag or its parent since (HierarchyChanged counts those changes).
    mutable std::uint64_t activeWalked_ = 0;
    mutable bool activeInHierarchy_ = true;
    static inline std::uint64_t hierarchyChanges_ = 1;
    static void HierarchyChanged() { ++hierarchyChanges_; }
    std::vector<GameObject*> children_;
    std::vector<std::unique_ptr<Component>> components_;
    std::unique_ptr<RectTransform> rect_;
    SceneRecord* scene_ = nullptr;
    bool built_ = true;  // false while scene data is still being read: no callbacks yet
    size_t poolIndex_ = 0;

    void CollectComponentsInChildren(bool includeInactive, const std::function<void(Component*)>& fn) const;
};

}  // namespace platform

#include <functional>

#include "platform/Component.h"

namespace platform {

template <class T>
T* GameObject::AddComponent() {
    return static_cast<T*>(AddComponent(std::make_unique<T>(), ""));
}

template <class T>
T* GameObject::GetComponent() const {
    for (auto& c : components_)
        if (c->IsAlive())
            if (auto* t = dynamic_cast<T*>(c.get())) return t;
    return nullptr;
}

template <class T>
std::vector<T*> GameObject::GetComponents() const {
    std::vector<T*> out;
    for (auto& c : components_)
        if (c->IsAlive())
            if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
    return out;
}

template <class T>
T* GameObject::GetComponentInChildren(bool includeInactive) const {
    T* found = nullptr;
    CollectComponentsInChildren(includeInactive, [&](Component* c) {
        if (!found)
            if (auto* t = dynamic_cast<T*>(c)) found = t;
    });
    return found;
}

template <class T>
std::vector<T*> GameObject::GetComponentsInChildren(bool includeInactive) const {
    std::vector<T*> out;
    CollectComponentsInChildren(includeInactive, [&](Component* c) {
        if (auto* t = dynamic_cast<T*>(c)) out.push_back(t);
    });
    return out;
}

template <class T>
T* GameObject::GetComponentInParent() const {
    for (const GameObject* o = this; o; o = o->parent_)
        if (auto* t = o->GetComponent<T>()) return t;
    return nullptr;
}

}  // namespace platform

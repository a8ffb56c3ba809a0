// Component: a piece of behaviour attached to a game object. Its lifecycle callbacks run in the
// engine's order: Awake -> OnEnable -> (scene loaded) -> Start -> Update/LateUpdate -> OnDisable ->
// OnDestroy. Components reach other objects through Ref<T> handles and the engine's find calls,
// and expose named handlers (buttons, animation events, messages) through Expose(), never by
// reflection on text.
#pragma once
#include <functional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "platform/Object.h"
#include "platform/Routine.h"

namespace platform {

class GameObject;
class Fields;

// The argument of a named message or of a handler bound in scene data.
struct MessageArg {
    std::variant<std::monostate, int, float, std::string, Ref<GameObject>> value;
    MessageArg() = default;
    MessageArg(int v) : value(v) {}
    MessageArg(float v) : value(v) {}
    MessageArg(std::string v) : value(std::move(v)) {}
    MessageArg(const char* v) : value(std::string(v)) {}
    MessageArg(GameObject* v);
    int AsInt() const;
    float AsFloat() const;
    std::string AsString() const;
    GameObject* AsObject() const;
    bool Empty() const { return std::holds_alternative<std::monostate>(value); }
};

enum class SendMessageOptions { RequireReceiver, DontRequireReceiver };

class Component : public Object {
public:
    Component() = default;
    ~Component() override;

    GameObject& gameObject() const { return *owner_; }
    // The registered type name ("Image", "PersonState"); used by dumps and scene data.
    const std::string& TypeName() const { return typeName_; }

    bool enabled() const { return enabled_; }
    void SetEnabled(bool on);
    bool isActiveAndEnabled() const;

    template <class T>
    T* GetComponent() const;

    // Lifecycle. Defaults do nothing.
    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    // The defaults note that this type has none, and the engine stops calling them.
    virtual void Update() { noUpdate_ = true; }
    virtual void LateUpdate() { noLateUpdate_ = true; }
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnApplicationPause(bool /*paused*/) {}
    virtual void OnApplicationQuit() {}
    // Reads the fields authored in scene or template data; called before Awake.
    virtual void Deserialize(const Fields& /*fields*/) {}

    // Timed loops owned by this component.
    Coroutine StartCoroutine(Routine routine);
    void StopCoroutine(Coroutine c);
    void StopAllCoroutines();

    // Calls the handler named `name` of this component after `seconds` of game time.
    void Invoke(const std::string& name, float seconds);
    void Invoke(const std::string& name, float seconds, std::function<void()> fn);
    void CancelInvoke(const std::string& name);
    void CancelInvoke();
    bool IsInvoking(const std::string& name) const;

    // Runs the handler `name` with `arg`; false when this component exposes none by that name.
    bool ReceiveMessage(std::string_view name, const MessageArg& arg);
    bool HasHandler(std::string_view name) const;

protected:
    void Expose(std::string name, std::function<void(const MessageArg&)> fn);
    template <class C>
    void Expose(std::string name, void (C::*m)()) {
        Expose(std::move(name), [this, m](const MessageArg&) { (static_cast<C*>(this)->*m)(); });
    }
    template <class C>
    void Expose(std::string name, void (C::*m)(int)) {
        Expose(std::move(name), [this, m](const MessageArg& a) { (static_cast<C*>(this)->*m)(a.AsInt()); });
    }
    template <class C>
    void Expose(std::string name, void (C::*m)(float)) {
        Expose(std::move(name), [this, m](const MessageArg& a) { (static_cast<C*>(this)->*m)(a.AsFloat()); });
    }
    template <class C>
    void Expose(std::string name, void (C::*m)(bool)) {
        Expose(std::move(name), [this, m](const MessageArg& a) { (static_cast<C*>(this)->*m)(a.AsInt() != 0); });
    }
    template <class C>
    void Expose(std::string name, void (C::*m)(const std::string&)) {
        Expose(std::move(name), [this, m](const MessageArg& a) { (static_cast<C*>(this)->*m)(a.AsString()); });
    }
    template <class C>
    void Expose(std::string name, void (C::*m)(std::string)) {
        Expose(std::move(name), [this, m](const MessageArg& a) { (static_cast<C*>(this)->*m)(a.AsString()); });
    }
    template <class C>
    void Expose(std::string name, void (C::*m)(GameObject*)) {
        Expose(std::move(name), [this, m](const MessageArg& a) { (static_cast<C*>(this)->*m)(a.AsObject()); });
    }

private:
    friend class GameObject;
    friend class Engine;
    GameObject* owner_ = nullptr;
    std::string typeName_;
    bool enabled_ = true;
    bool awakened_ = false;
    bool noUpdate_ = false;
    bool noLateUpdate_ = false;
    bool started_ = false;
    bool enabledCalled_ = false;  // OnEnable ran and OnDisable has not
    struct Handler {
        std::string name;
        std::function<void(const MessageArg&)> fn;
    };
    std::vector<Handler> handlers_;
};

}  // namespace platform

#include "platform/GameObject.h"

namespace platform {
template <class T>
T* Component::GetComponent() const {
    return owner_->GetComponent<T>();
}
}  // namespace platform

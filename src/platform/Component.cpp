/*
 * Carries the parts of a component that need the engine, plus its table of named handlers.
 * Coroutines and delayed calls are handed to the engine with this component as their owner, so
 * they can be stopped per component. Messages are looked up by name in the component's own table,
 * and their argument is converted to whatever type the handler takes.
 */
#include "platform/Component.h"

#include <charconv>
#include <cstdlib>

#include "platform/Engine.h"
#include "platform/Log.h"

namespace platform {

// Held as a Ref rather than a raw pointer, so AsObject and AsString ask the handle again each time
// they read it.
MessageArg::MessageArg(GameObject* v) : value(Ref<GameObject>(v)) {}

int MessageArg::AsInt() const {
    if (auto* i = std::get_if<int>(&value)) return *i;
    if (auto* f = std::get_if<float>(&value)) return static_cast<int>(*f);
    if (auto* s = std::get_if<std::string>(&value)) {
        int out = 0;
        // Reads the leading number and ignores the rest: "12abc" gives 12. Text without a leading
        // number, or with one too large for int, leaves 0.
        std::from_chars(s->data(), s->data() + s->size(), out);
        return out;
    }
    return 0;
}

float MessageArg::AsFloat() const {
    if (auto* f = std::get_if<float>(&value)) return *f;
    if (auto* i = std::get_if<int>(&value)) return static_cast<float>(*i);
    if (auto* s = std::get_if<std::string>(&value)) return std::strtof(s->c_str(), nullptr);
    return 0;
}

std::string MessageArg::AsString() const {
    if (auto* s = std::get_if<std::string>(&value)) return *s;
    if (auto* i = std::get_if<int>(&value)) return std::to_string(*i);
    if (auto* f = std::get_if<float>(&value)) return std::to_string(*f);
    // An object handle that resolves to nothing falls through to the empty string.
    if (auto* o = std::get_if<Ref<GameObject>>(&value))
        if (GameObject* g = o->get()) return g->name();
    return {};
}

GameObject* MessageArg::AsObject() const {
    if (auto* o = std::get_if<Ref<GameObject>>(&value)) return o->get();
    return nullptr;
}

Component::~Component() = default;

void Component::SetEnabled(bool on) {
    // Setting the same state again must not notify the engine a second time.
    if (enabled_ == on) return;
    enabled_ = on;
    if (Engine* e = Engine::TryGet()) {
        e->NoteComponentChange(this);
        e->OnEnabledChanged(this);
    }
}

bool Component::isActiveAndEnabled() const { return IsAlive() && enabled_ && owner_ && owner_->activeInHierarchy(); }

Coroutine Component::StartCoroutine(Routine routine) {
    // Refuses with a warning and an empty handle, so callers must not count on the routine having
    // begun.
    if (!IsAlive() || !owner_ || !owner_->activeInHierarchy()) {
        Log::Warning("StartCoroutine: " + TypeName() + " on " + (owner_ ? owner_->Path() : std::string("?")) +
                     " is inactive; the routine does not run");
        return {};
    }
    return Engine::Get().Routines().Start(this, std::move(routine));
}

void Component::StopCoroutine(Coroutine c) { Engine::Get().Routines().Stop(c); }
void Component::StopAllCoroutines() { Engine::Get().Routines().StopAll(this); }

void Component::Invoke(const std::string& name, float seconds) {
    // The null function marks a call by handler name; the overload below brings its own function
    // and uses the name as a label for CancelInvoke and IsInvoking.
    Engine::Get().AddInvoke(this, name, seconds, nullptr);
}

void Component::Invoke(const std::string& name, float seconds, std::function<void()> fn) {
    Engine::Get().AddInvoke(this, name, seconds, std::move(fn));
}

void Component::CancelInvoke(const std::string& name) { Engine::Get().CancelInvokes(this, &name); }
// A null name stands for every pending call of this component.
void Component::CancelInvoke() { Engine::Get().CancelInvokes(this, nullptr); }
bool Component::IsInvoking(const std::string& name) const { return Engine::Get().IsInvoking(this, name); }

// Names stay unique: exposing one again replaces its function, so a derived class can override a
// handler set by its base constructor.
void Component::Expose(std::string name, std::function<void(const MessageArg&)> fn) {
    for (auto& h : handlers_)
        if (h.name == name) {
            h.fn = std::move(fn);
            return;
        }
    handlers_.push_back({std::move(name), std::move(fn)});
}

bool Component::HasHandler(std::string_view name) const {
    for (auto& h : handlers_)
        if (h.name == name) return true;
    return false;
}

bool Component::ReceiveMessage(std::string_view name, const MessageArg& arg) {
    // A destroyed component answers false, just as if it had no such handler.
    if (!IsAlive()) return false;
    for (auto& h : handlers_)
        if (h.name == name) {
            auto fn = h.fn;  // the handler may replace the table
            fn(arg);
            return true;
        }
    return false;
}

}  // namespace platform

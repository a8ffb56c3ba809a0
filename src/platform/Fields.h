// Fields: a component's authored values as scene or template data gives them. Every getter
// leaves the caller's default in place when the field is absent, and logs one error naming the
// file, the object, the component and the field when it is malformed; nothing throws.
#pragma once
#include <cstddef>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>
#include <vector>

#include "platform/AnimationCurve.h"
#include "platform/GameObject.h"
#include "platform/Object.h"
#include "platform/Vector.h"

namespace platform {

// A template by resource path ("Load/LoadMask"), instantiated with Instantiate().
struct TemplateRef {
    std::string path;
    explicit operator bool() const { return !path.empty(); }
};

// A handler bound in data: the component `component` (or, empty, every component) of the object
// at `target` gets `method` with `arg` — the way buttons and animation events are wired.
struct BoundCall {
    Ref<GameObject> target;
    std::string component;
    std::string method;
    nlohmann::json arg;
    void Invoke() const;
};

// What one component's Deserialize read from data that never changes (a kept template), in the
// order it read it: each key's node and the value each getter made of it. A later Deserialize of
// the same data is answered from the tape without looking anything up or converting it again.
// An answer is used only while the reads come in the recorded order from the recorded nodes, so
// a Deserialize that reads differently this time is answered from the data itself; a malformed
// field is never kept, so its error is logged on every read as before. Values that depend on the
// instance (object paths, bound calls) are resolved every time.
class FieldTape {
public:
    // One Deserialize: records on an empty tape, replays a complete one, and leaves a tape being
    // recorded by an outer pass alone. A pass that ends without Finish (the Deserialize threw)
    // leaves the tape empty.
    class Pass {
    public:
        explicit Pass(FieldTape& tape);
        ~Pass();
        Pass(const Pass&) = delete;
        Pass& operator=(const Pass&) = delete;
        void Finish();

    private:
        friend class Fields;
        FieldTape& tape_;
        size_t next_ = 0;
        bool recording_ = false, replaying_ = false, lost_ = false;
    };

    bool Complete() const { return state_ == State::Complete; }
    size_t Reads() const { return entries_.size(); }
    // Reads answered from the tape over its life (tests).
    size_t Replayed() const { return replayed_; }

private:
    friend class Fields;
    enum class State { Empty, Recording, Complete };
    // Which getter made an entry's value: a value is only handed to the getter that made it.
    enum class Reader {
        None,
        Bool,
        Int,
        IntInRange,
        Float,
        Double,
        Text,
        Vec2,
        Vec3,
        Colour,
        Template,
        Curve,
        Ints,
        Floats,
        Texts,
        Templates
    };
    using Value = std::variant<std::monostate, bool, int, float, double, std::string, Vector2, Vector3, Color,
                               TemplateRef, AnimationCurve, std::vector<int>, std::vector<float>,
                               std::vector<std::string>, std::vector<TemplateRef>>;
    struct Entry {
        const nlohmann::json* node;
        std::string key;
        const nlohmann::json* found;
        Reader reader = Reader::None;
        Value value;
    };
    State state_ = State::Empty;
    std::vector<Entry> entries_;
    size_t replayed_ = 0;
};

struct LoadContext {
    std::string file;
    GameObject* templateRoot = nullptr;  // relative paths start here
};

class Fields {
public:
    Fields(const nlohmann::json& data, const LoadContext& ctx, GameObject* object, std::string component)
        : data_(data), ctx_(ctx), object_(object), component_(std::move(component)) {}
    // Reads through `pass` (nullptr: from the data alone); `data` must outlive the pass's tape.
    Fields(const nlohmann::json& data, const LoadContext& ctx, GameObject* object, std::string component,
           FieldTape::Pass* pass)
        : data_(data), ctx_(ctx), object_(object), component_(std::move(component)), pass_(pass) {}

    bool Has(std::string_view key) const;
    const nlohmann::json* Raw(std::string_view key) const;
    GameObject* Object() const { return object_; }

    void Get(std::string_view key, bool& out) const;
    void Get(std::string_view key, int& out) const;
    // A whole number within [min, max]; one outside is an error and leaves out as it was.
    void Get(std::string_view key, int& out, int min, int max) const;
    void Get(std::string_view key, float& out) const;
    void Get(std::string_view key, double& out) const;
    void Get(std::string_view key, std::string& out) const;
    void Get(std::string_view key, Vector2& out) const;
    void Get(std::string_view key, Vector3& out) const;
    void Get(std::string_view key, Color& out) const;
    void Get(std::string_view key, TemplateRef& out) const;
    void Get(std::string_view key, AnimationCurve& out) const;
    void Get(std::string_view key, BoundCall& out) const;
    void Get(std::string_view key, std::vector<BoundCall>& out) const;
    void Get(std::string_view key, std::vector<int>& out) const;
    void Get(std::string_view key, std::vector<float>& out) const;
    void Get(std::string_view key, std::vector<std::string>& out) const;
    void Get(std::string_view key, std::vector<TemplateRef>& out) const;
    template <class E>
    requires std::is_enum_v<E>
    void Get(std::string_view key, E& out) const {
        int v = static_cast<int>(out);
        Get(key, v);
        out = static_cast<E>(v);
    }
    template <class T>
    void Get(std::string_view key, Ref<T>& out) const {
        const nlohmann::json* j = Raw(key);
        if (!j || j->is_null()) return;
        out = ResolveRef<T>(*j, key);
    }
    template <class T>
    void Get(std::string_view key, std::vector<Ref<T>>& out) const {
        const nlohmann::json* j = Raw(key);
        if (!j) return;
        if (!j->is_array()) return Error(key, "expected a list of object paths");
        out.clear();
        for (auto& item : *j) out.push_back(ResolveRef<T>(item, key));
    }
    // Nested records and lists of records: the caller reads each with its own Fields.
    Fields Sub(std::string_view key) const;
    std::vector<Fields> List(std::string_view key) const;

    // The object at a path: relative to the template being built, else from a scene root.
    GameObject* ResolvePath(const std::string& path) const;
    void Error(std::string_view key, std::string_view what) const;

private:
    const nlohmann::json& data_;
    const LoadContext& ctx_;
    GameObject* object_;
    std::string component_;
    FieldTape::Pass* pass_ = nullptr;

    // One key looked up, through the tape when there is one.
    struct Hit {
        const nlohmann::json* found = nullptr;
        FieldTape::Pass* pass = nullptr;  // set when the entry at `index` belongs to this read
        size_t index = 0;
        template <class T>
        const T* Kept(FieldTape::Reader reader) const {
            if (!pass || !pass->replaying_) return nullptr;
            const FieldTape::Entry& e = pass->tape_.entries_[index];
            return e.reader == reader ? std::get_if<T>(&e.value) : nullptr;
        }
        template <class T>
        void Keep(FieldTape::Reader reader, const T& value) const {
            if (!pass || !pass->recording_) return;
            FieldTape::Entry& e = pass->tape_.entries_[index];
            e.reader = reader;
            e.value = value;
        }
    };
    Hit Look(std::string_view key) const;

    template <class T>
    T* ResolveRef(const nlohmann::json& j, std::string_view key) const {
        if (!j.is_string()) {
            Error(key, "expected an object path");
            return nullptr;
        }
        GameObject* o = ResolvePath(j.get<std::string>());
        if (!o) {
            Error(key, "no object at path \"" + j.get<std::string>() + "\"");
            return nullptr;
        }
        if constexpr (std::is_same_v<T, GameObject>) {
            return o;
        } else {
            T* c = o->GetComponent<T>();
            if (!c) Error(key, "the object at \"" + j.get<std::string>() + "\" has no such component");
            return c;
        }
    }
};

}  // namespace platform

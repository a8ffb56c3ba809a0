#include "platform/Fields.h"

#include <cfloat>
#include <cmath>
#include <cstdint>
#include <limits>

#include "platform/Engine.h"
#include "platform/Log.h"

namespace platform {
using nlohmann::json;

bool Fields::Has(std::string_view key) const { return data_.is_object() && data_.contains(key); }

const json* Fields::Raw(std::string_view key) const {
    if (!data_.is_object()) return nullptr;
    auto it = data_.find(key);
    return it == data_.end() ? nullptr : &*it;
}

void Fields::Error(std::string_view key, std::string_view what) const {
    Log::Error(ctx_.file + ": " + (object_ ? object_->Path() : std::string("?")) + ": " + component_ + ": " +
               std::string(key) + ": " + std::string(what));
}

namespace {

// A whole number that fits an int; a larger one is refused, never wrapped.
bool IntOf(const json& j, int& out) {
    if (j.is_number_unsigned()) {
        auto u = j.get<std::uint64_t>();
        if (u > static_cast<std::uint64_t>(std::numeric_limits<int>::max())) return false;
        out = static_cast<int>(u);
        return true;
    }
    if (!j.is_number_integer()) return false;
    auto i = j.get<std::int64_t>();
    if (i < std::numeric_limits<int>::min() || i > std::numeric_limits<int>::max()) return false;
    out = static_cast<int>(i);
    return true;
}

// A number a float can hold; 1e39 would turn into infinity.
bool FloatOf(const json& j, float& out) {
    if (!j.is_number()) return false;
    double d = j.get<double>();
    if (!std::isfinite(d) || std::fabs(d) > FLT_MAX) return false;
    out = static_cast<float>(d);
    return true;
}

}  // namespace

void Fields::Get(std::string_view key, bool& out) const {
    if (const json* j = Raw(key)) {
        if (j->is_boolean()) out = j->get<bool>();
        else if (j->is_number_integer()) out = j->get<std::int64_t>() != 0 || j->get<std::uint64_t>() != 0;
        else Error(key, "expected true or false");
    }
}

void Fields::Get(std::string_view key, int& out) const {
    if (const json* j = Raw(key)) {
        int value = 0;
        if (j->is_boolean()) out = j->get<bool>() ? 1 : 0;
        else if (IntOf(*j, value)) out = value;
        else if (j->is_number_integer()) Error(key, "the number is out of range");
        else Error(key, "expected a whole number");
    }
}

void Fields::Get(std::string_view key, int& out, int min, int max) const {
    int value = out;
    const json* j = Raw(key);
    if (!j) return;
    if (!IntOf(*j, value)) return Get(key, out);  // the plain getter names the fault
    if (value < min || value > max)
        return Error(key, "expected " + std::to_string(min) + " to " + std::to_string(max) + ", not " +
                              std::to_string(value));
    out = value;
}

void Fields::Get(std::string_view key, float& out) const {
    if (const json* j = Raw(key)) {
        float value = 0;
        if (FloatOf(*j, value)) out = value;
        else Error(key, j->is_number() ? "the number is out of range" : "expected a number");
    }
}

void Fields::Get(std::string_view key, double& out) const {
    if (const json* j = Raw(key)) {
        if (j->is_number() && std::isfinite(j->get<double>())) out = j->get<double>();
        else Error(key, "expected a number");
    }
}

void Fields::Get(std::string_view key, std::string& out) const {
    if (const json* j = Raw(key)) {
        if (j->is_string()) out = j->get<std::string>();
        else Error(key, "expected a text");
    }
}

static bool ReadFloats(const json& j, float* out, size_t minN, size_t maxN) {
    if (!j.is_array() || j.size() < minN || j.size() > maxN) return false;
    for (size_t i = 0; i < j.size(); ++i)
        if (!FloatOf(j[i], out[i])) return false;
    return true;
}

void Fields::Get(std::string_view key, Vector2& out) const {
    if (const json* j = Raw(key)) {
        float v[2] = {out.x, out.y};
        if (ReadFloats(*j, v, 2, 2)) out = {v[0], v[1]};
        else Error(key, "expected [x, y]");
    }
}

void Fields::Get(std::string_view key, Vector3& out) const {
    if (const json* j = Raw(key)) {
        float v[3] = {out.x, out.y, 0};
        if (ReadFloats(*j, v, 2, 3)) out = {v[0], v[1], v[2]};
        else Error(key, "expected [x, y, z]");
    }
}

void Fields::Get(std::string_view key, Color& out) const {
    if (const json* j = Raw(key)) {
        if (j->is_string()) {
            if (!Color::FromHex(j->get<std::string>().c_str(), out)) Error(key, "expected \"#rrggbb\" or \"#rrggbbaa\"");
            return;
        }
        float v[4] = {1, 1, 1, 1};
        if (ReadFloats(*j, v, 3, 4)) out = {v[0], v[1], v[2], v[3]};
        else Error(key, "expected a colour");
    }
}

void Fields::Get(std::string_view key, TemplateRef& out) const {
    if (const json* j = Raw(key)) {
        if (j->is_string()) out.path = j->get<std::string>();
        else Error(key, "expected a template path");
    }
}

void Fields::Get(std::string_view key, std::vector<TemplateRef>& out) const {
    if (const json* j = Raw(key)) {
        if (!j->is_array()) return Error(key, "expected a list of template paths");
        out.clear();
        for (auto& item : *j) out.push_back({item.is_string() ? item.get<std::string>() : std::string()});
    }
}

void Fields::Get(std::string_view key, AnimationCurve& out) const {
    const json* j = Raw(key);
    if (!j) return;
    // [[time, value], ...] or [[time, value, inTangent, outTangent], ...]
    if (!j->is_array()) return Error(key, "expected a list of keys");
    std::vector<Keyframe> keys;
    for (auto& k : *j) {
        float v[4] = {0, 0, 0, 0};
        if (!ReadFloats(k, v, 2, 4)) return Error(key, "a key is not [time, value(, in, out)]");
        keys.push_back({v[0], v[1], v[2], v[3]});
    }
    out = AnimationCurve(std::move(keys));
}

void Fields::Get(std::string_view key, BoundCall& out) const {
    const json* j = Raw(key);
    if (!j) return;
    if (!j->is_object()) return Error(key, "expected {target, method}");
    auto text = [&](const char* member, const char* def) {
        auto it = j->find(member);
        return it != j->end() && it->is_string() ? it->get<std::string>() : std::string(def);
    };
    std::string target = text("target", ".");
    out.target = ResolvePath(target);
    if (!out.target) Error(key, "no object at path \"" + target + "\"");
    out.component = text("component", "");
    out.method = text("method", "");
    out.arg = j->contains("arg") ? (*j)["arg"] : json();
    if (out.method.empty()) Error(key, "a bound call needs a method");
}

void Fields::Get(std::string_view key, std::vector<BoundCall>& out) const {
    const json* j = Raw(key);
    if (!j) return;
    if (!j->is_array()) return Error(key, "expected a list of calls");
    out.clear();
    for (auto& item : *j) {
        json wrapper = {{"call", item}};
        Fields f(wrapper, ctx_, object_, component_);
        BoundCall call;
        f.Get("call", call);
        out.push_back(std::move(call));
    }
}

void Fields::Get(std::string_view key, std::vector<int>& out) const {
    const json* j = Raw(key);
    if (!j) return;
    if (!j->is_array()) return Error(key, "expected a list of whole numbers");
    std::vector<int> read;
    for (auto& item : *j) {
        int value = 0;
        if (!IntOf(item, value)) return Error(key, "expected a list of whole numbers that fit");
        read.push_back(value);
    }
    out = std::move(read);
}

void Fields::Get(std::string_view key, std::vector<float>& out) const {
    const json* j = Raw(key);
    if (!j) return;
    if (!j->is_array()) return Error(key, "expected a list of numbers");
    std::vector<float> read;
    for (auto& item : *j) {
        float value = 0;
        if (!FloatOf(item, value)) return Error(key, "expected a list of numbers in range");
        read.push_back(value);
    }
    out = std::move(read);
}

void Fields::Get(std::string_view key, std::vector<std::string>& out) const {
    const json* j = Raw(key);
    if (!j) return;
    if (!j->is_array()) return Error(key, "expected a list of texts");
    out.clear();
    for (auto& item : *j) {
        if (!item.is_string()) return Error(key, "expected a list of texts");
        out.push_back(item.get<std::string>());
    }
}

Fields Fields::Sub(std::string_view key) const {
    static const json empty = json::object();
    const json* j = Raw(key);
    if (j && !j->is_object()) Error(key, "expected a record");
    return Fields(j && j->is_object() ? *j : empty, ctx_, object_, component_ + "." + std::string(key));
}

std::vector<Fields> Fields::List(std::string_view key) const {
    std::vector<Fields> out;
    const json* j = Raw(key);
    if (!j) return out;
    if (!j->is_array()) {
        Error(key, "expected a list of records");
        return out;
    }
    for (size_t i = 0; i < j->size(); ++i)
        out.emplace_back((*j)[i], ctx_, object_, component_ + "." + std::string(key) + "[" + std::to_string(i) + "]");
    return out;
}

GameObject* Fields::ResolvePath(const std::string& path) const {
    if (path.empty() || path == ".") return object_;
    if (path == "~") return ctx_.templateRoot;
    if (ctx_.templateRoot)
        if (GameObject* o = ctx_.templateRoot->Find(path)) return o;
    return Engine::Get().ObjectAtPath(path);
}

void BoundCall::Invoke() const {
    GameObject* o = target.get();
    if (!o) return;
    MessageArg a;
    int whole = 0;
    float number = 0;
    // A number out of range reaches the handler as no argument rather than a wrapped one.
    if (IntOf(arg, whole)) a = MessageArg(whole);
    else if (!arg.is_number_integer() && FloatOf(arg, number)) a = MessageArg(number);
    else if (arg.is_string()) a = MessageArg(arg.get<std::string>());
    else if (arg.is_boolean()) a = MessageArg(arg.get<bool>() ? 1 : 0);
    if (component.empty()) {
        o->SendMessage(method, a, SendMessageOptions::RequireReceiver);
        return;
    }
    for (auto& c : o->Components())
        if (c->IsAlive() && c->TypeName() == component) {
            if (!c->ReceiveMessage(method, a)) Log::Error("Bound call: " + component + " has no handler " + method);
            return;
        }
    Log::Error("Bound call: " + o->Path() + " has no component " + component);
}

}  // namespace platform

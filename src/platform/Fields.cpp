#include "platform/Fields.h"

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
    Log::Error(ctx_.file + ": " + (object_ ? object_->Path() : std::string("?")) + " " + component_ + "." +
               std::string(key) + ": " + std::string(what));
}

void Fields::Get(std::string_view key, bool& out) const {
    if (const json* j = Raw(key)) {
        if (j->is_boolean()) out = j->get<bool>();
        else if (j->is_number_integer()) out = j->get<int>() != 0;
        else Error(key, "expected true or false");
    }
}

void Fields::Get(std::string_view key, int& out) const {
    if (const json* j = Raw(key)) {
        if (j->is_number_integer()) out = j->get<int>();
        else if (j->is_boolean()) out = j->get<bool>() ? 1 : 0;
        else Error(key, "expected a whole number");
    }
}

void Fields::Get(std::string_view key, float& out) const {
    if (const json* j = Raw(key)) {
        if (j->is_number()) out = j->get<float>();
        else Error(key, "expected a number");
    }
}

void Fields::Get(std::string_view key, double& out) const {
    if (const json* j = Raw(key)) {
        if (j->is_number()) out = j->get<double>();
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
    for (size_t i = 0; i < j.size(); ++i) {
        if (!j[i].is_number()) return false;
        out[i] = j[i].get<float>();
    }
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
    std::string target = j->value("target", ".");
    out.target = ResolvePath(target);
    if (!out.target) Error(key, "no object at path \"" + target + "\"");
    out.component = j->value("component", "");
    out.method = j->value("method", "");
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
    out.clear();
    for (auto& item : *j) {
        if (!item.is_number_integer()) return Error(key, "expected a list of whole numbers");
        out.push_back(item.get<int>());
    }
}

void Fields::Get(std::string_view key, std::vector<float>& out) const {
    const json* j = Raw(key);
    if (!j) return;
    if (!j->is_array()) return Error(key, "expected a list of numbers");
    out.clear();
    for (auto& item : *j) {
        if (!item.is_number()) return Error(key, "expected a list of numbers");
        out.push_back(item.get<float>());
    }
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
    if (arg.is_number_integer()) a = MessageArg(arg.get<int>());
    else if (arg.is_number()) a = MessageArg(arg.get<float>());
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

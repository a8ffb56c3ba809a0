/*
 * Reads typed values out of JSON records into component fields and, through a tape, lets later
 * instances built from the same data skip the key lookups and conversions. Getters go through one
 * lookup, which either searches the record or, on a replaying pass, takes the next tape entry. A
 * missing key leaves the caller's value alone, so whatever the field held before is its default; a
 * value of the wrong kind is logged and reading goes on. Tape entries hold pointers into the JSON,
 * so that data must stay in place and unchanged while the tape is in use. Calls bound in the data
 * are resolved to objects here and later sent as messages.
 */
#include "platform/Fields.h"

#include <cfloat>
#include <cmath>
#include <cstdint>
#include <limits>

#include "platform/Engine.h"
#include "platform/Log.h"

namespace platform {
using nlohmann::json;

// The tape's state picks the role: the first pass over an empty tape records, and a pass over a
// complete one replays. A pass opened while another is still recording does neither and reads the
// data directly, so the two never mix their entries.
FieldTape::Pass::Pass(FieldTape& tape) : tape_(tape) {
    if (tape.state_ == State::Empty) {
        tape.state_ = State::Recording;
        recording_ = true;
    } else if (tape.state_ == State::Complete) {
        replaying_ = true;
    }
}

// A recording that never reached Finish is thrown away whole and the tape becomes empty again, so
// a later pass can record from the start instead of replaying half a sequence.
FieldTape::Pass::~Pass() {
    if (!recording_) return;
    tape_.entries_.clear();
    tape_.state_ = State::Empty;
}

// Only after this call may other passes replay the tape. Clearing recording_ also stops the
// destructor from wiping the entries.
void FieldTape::Pass::Finish() {
    if (!recording_) return;
    recording_ = false;
    tape_.state_ = State::Complete;
}

// Replay depends on order: the n-th lookup of a pass must ask the same node, by address, for the
// same key as the n-th lookup recorded. Then the recorded answer is returned without a search,
// including the answer that the key is absent.
Fields::Hit Fields::Look(std::string_view key) const {
    Hit hit;
    if (FieldTape::Pass* pass = pass_) {
        FieldTape& tape = pass->tape_;
        if (pass->replaying_ && !pass->lost_) {
            if (pass->next_ < tape.entries_.size()) {
                const FieldTape::Entry& e = tape.entries_[pass->next_];
                if (e.node == &data_ && e.key == key) {
                    ++tape.replayed_;
                    hit.found = e.found;
                    hit.pass = pass;
                    hit.index = pass->next_++;
                    return hit;
                }
            }
            // One mismatch ends replay for the rest of the pass, since later entries could no
            // longer be trusted to line up. Lookups then search the data and carry no pass, so
            // nothing is written to the finished tape.
            pass->lost_ = true;  // this Deserialize reads differently: the data answers from here on
        }
        if (pass->recording_) {
            hit.pass = pass;
            hit.index = tape.entries_.size();
            // The entry is added before the search, with no result yet; the line after the search
            // fills it in. Absent keys therefore take a slot too, which keeps later replays in
            // step.
            tape.entries_.push_back({&data_, std::string(key), nullptr, FieldTape::Reader::None, {}});
        }
    }
    if (data_.is_object())
        if (auto it = data_.find(key); it != data_.end()) hit.found = &*it;
    if (hit.pass) hit.pass->tape_.entries_[hit.index].found = hit.found;
    return hit;
}

bool Fields::Has(std::string_view key) const { return Look(key).found != nullptr; }

const json* Fields::Raw(std::string_view key) const { return Look(key).found; }

// Builds one line such as "file: Root/Door: Door: speed: expected a number", with "?" when there
// is no object. It only logs; the caller decides what to return.
void Fields::Error(std::string_view key, std::string_view what) const {
    Log::Error(ctx_.file + ": " + (object_ ? object_->Path() : std::string("?")) + ": " + component_ + ": " +
               std::string(key) + ": " + std::string(what));
}

namespace {

// A whole number that fits an int; a larger one is refused, never wrapped.
bool IntOf(const json& j, int& out) {
    // Unsigned numbers are tested first because the library counts them as integers too, and a
    // huge one read as int64 could wrap into range. 3000000000 is above 2147483647 and is refused
    // here.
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
    Hit hit = Look(key);
    const json* j = hit.found;
    if (!j) return;
    if (const bool* kept = hit.Kept<bool>(FieldTape::Reader::Bool)) {
        out = *kept;
        return;
    }
    if (j->is_boolean())
        out = j->get<bool>();
    else if (j->is_number_integer())
        out = j->get<std::int64_t>() != 0 || j->get<std::uint64_t>() != 0;
    else
        return Error(key, "expected true or false");
    hit.Keep(FieldTape::Reader::Bool, out);
}

// Accepts true and false as 1 and 0. When IntOf refuses a number that is still an integer, the
// size is at fault: 3000000000 reports out of range, while 1.5 reports that a whole number was
// expected.
void Fields::Get(std::string_view key, int& out) const {
    Hit hit = Look(key);
    const json* j = hit.found;
    if (!j) return;
    if (const int* kept = hit.Kept<int>(FieldTape::Reader::Int)) {
        out = *kept;
        return;
    }
    int value = 0;
    if (j->is_boolean())
        out = j->get<bool>() ? 1 : 0;
    else if (IntOf(*j, value))
        out = value;
    else if (j->is_number_integer())
        return Error(key, "the number is out of range");
    else
        return Error(key, "expected a whole number");
    hit.Keep(FieldTape::Reader::Int, out);
}

void Fields::Get(std::string_view key, int& out, int min, int max) const {
    int value = out;
    // When the conversion below fails, the plain getter looks the key up a second time and so
    // records a second entry. A replay finds nothing kept in the first entry, takes the same
    // branch and stays in step.
    Hit hit = Look(key);
    const json* j = hit.found;
    if (!j) return;
    if (const int* kept = hit.Kept<int>(FieldTape::Reader::IntInRange))
        value = *kept;
    else if (!IntOf(*j, value))
        return Get(key, out);  // the plain getter names the fault
    else
        hit.Keep(FieldTape::Reader::IntInRange, value);
    // The value is kept before this test because min and max are not on the tape. Each instance
    // checks its own bounds, and a value outside them leaves out unchanged.
    if (value < min || value > max)
        return Error(
            key, "expected " + std::to_string(min) + " to " + std::to_string(max) + ", not " + std::to_string(value));
    out = value;
}

// The getters below follow one shape: a value kept on the tape by this getter is used as it
// stands; otherwise the node is converted, and a good value is kept for the next instance.
#define VELTRANA_KEPT(Type, reader)                                     \
    Hit hit = Look(key);                                                \
    const json* j = hit.found;                                          \
    if (!j) return;                                                     \
    if (const Type* kept = hit.Kept<Type>(FieldTape::Reader::reader)) { \
        out = *kept;                                                    \
        return;                                                         \
    }

void Fields::Get(std::string_view key, float& out) const {
    VELTRANA_KEPT(float, Float)
    float value = 0;
    if (!FloatOf(*j, value)) return Error(key, j->is_number() ? "the number is out of range" : "expected a number");
    out = value;
    hit.Keep(FieldTape::Reader::Float, out);
}

void Fields::Get(std::string_view key, double& out) const {
    VELTRANA_KEPT(double, Double)
    if (!(j->is_number() && std::isfinite(j->get<double>()))) return Error(key, "expected a number");
    out = j->get<double>();
    hit.Keep(FieldTape::Reader::Double, out);
}

void Fields::Get(std::string_view key, std::string& out) const {
    VELTRANA_KEPT(std::string, Text)
    if (!j->is_string()) return Error(key, "expected a text");
    out = j->get<std::string>();
    hit.Keep(FieldTape::Reader::Text, out);
}

// Writes as it goes, so a failure can leave the array half filled; callers pass a scratch array,
// not the field. Slots past the end of the list keep what the caller put there, which is how
// optional trailing numbers get their defaults.
static bool ReadFloats(const json& j, float* out, size_t minN, size_t maxN) {
    if (!j.is_array() || j.size() < minN || j.size() > maxN) return false;
    for (size_t i = 0; i < j.size(); ++i)
        if (!FloatOf(j[i], out[i])) return false;
    return true;
}

void Fields::Get(std::string_view key, Vector2& out) const {
    VELTRANA_KEPT(Vector2, Vec2)
    float v[2] = {out.x, out.y};
    if (!ReadFloats(*j, v, 2, 2)) return Error(key, "expected [x, y]");
    out = {v[0], v[1]};
    hit.Keep(FieldTape::Reader::Vec2, out);
}

void Fields::Get(std::string_view key, Vector3& out) const {
    // The third number is optional and falls back to 0, not to the field's old z: [1, 2] gives (1,
    // 2, 0).
    VELTRANA_KEPT(Vector3, Vec3)
    float v[3] = {out.x, out.y, 0};
    if (!ReadFloats(*j, v, 2, 3)) return Error(key, "expected [x, y, z]");
    out = {v[0], v[1], v[2]};
    hit.Keep(FieldTape::Reader::Vec3, out);
}

void Fields::Get(std::string_view key, Color& out) const {
    VELTRANA_KEPT(Color, Colour)
    if (j->is_string()) {
        if (!Color::FromHex(j->get<std::string>().c_str(), out))
            return Error(key, "expected \"#rrggbb\" or \"#rrggbbaa\"");
    } else {
        // Alpha starts at 1, so a list of three numbers gives an opaque colour.
        float v[4] = {1, 1, 1, 1};
        if (!ReadFloats(*j, v, 3, 4)) return Error(key, "expected a colour");
        out = {v[0], v[1], v[2], v[3]};
    }
    hit.Keep(FieldTape::Reader::Colour, out);
}

// Stores just the path; nothing here checks that a template exists there.
void Fields::Get(std::string_view key, TemplateRef& out) const {
    VELTRANA_KEPT(TemplateRef, Template)
    if (!j->is_string()) return Error(key, "expected a template path");
    out.path = j->get<std::string>();
    hit.Keep(FieldTape::Reader::Template, out);
}

void Fields::Get(std::string_view key, std::vector<TemplateRef>& out) const {
    VELTRANA_KEPT(std::vector<TemplateRef>, Templates)
    if (!j->is_array()) return Error(key, "expected a list of template paths");
    out.clear();
    // An item that is not text becomes an empty path instead of being dropped, so the other items
    // keep their index.
    for (auto& item : *j) out.push_back({item.is_string() ? item.get<std::string>() : std::string()});
    hit.Keep(FieldTape::Reader::Templates, out);
}

void Fields::Get(std::string_view key, AnimationCurve& out) const {
    VELTRANA_KEPT(AnimationCurve, Curve)
    // [[time, value], ...] or [[time, value, inTangent, outTangent], ...]
    if (!j->is_array()) return Error(key, "expected a list of keys");
    std::vector<Keyframe> keys;
    for (auto& k : *j) {
        // Tangents left out of a key are 0: [0.5, 1] becomes time 0.5, value 1, in 0, out 0. Keys
        // gather in a local list, so one bad key leaves the old curve whole.
        float v[4] = {0, 0, 0, 0};
        if (!ReadFloats(k, v, 2, 4)) return Error(key, "a key is not [time, value(, in, out)]");
        keys.push_back({v[0], v[1], v[2], v[3]});
    }
    out = AnimationCurve(std::move(keys));
    hit.Keep(FieldTape::Reader::Curve, out);
}

// Goes through Raw and keeps no converted value, because the target depends on the object being
// filled: "." is a different object for each instance. With just {"method": "Open"} the target is
// the object itself and the component is empty, so Invoke sends to the whole object.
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
    // Reported without returning: the rest of the call is still filled in, and Invoke does nothing
    // while the target is null.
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
        // The single-call getter reads by key, so each item is wrapped under one. The wrapper is a
        // local that dies with this turn of the loop, so its reader is built without the pass; a
        // tape entry pointing into it would dangle.
        json wrapper = {{"call", item}};
        Fields f(wrapper, ctx_, object_, component_);
        BoundCall call;
        f.Get("call", call);
        out.push_back(std::move(call));
    }
}

void Fields::Get(std::string_view key, std::vector<int>& out) const {
    VELTRANA_KEPT(std::vector<int>, Ints)
    if (!j->is_array()) return Error(key, "expected a list of whole numbers");
    // Filled aside and moved over at the end, so one bad number leaves the field's old list
    // intact.
    std::vector<int> read;
    for (auto& item : *j) {
        int value = 0;
        if (!IntOf(item, value)) return Error(key, "expected a list of whole numbers that fit");
        read.push_back(value);
    }
    out = std::move(read);
    hit.Keep(FieldTape::Reader::Ints, out);
}

void Fields::Get(std::string_view key, std::vector<float>& out) const {
    VELTRANA_KEPT(std::vector<float>, Floats)
    if (!j->is_array()) return Error(key, "expected a list of numbers");
    std::vector<float> read;
    for (auto& item : *j) {
        float value = 0;
        if (!FloatOf(item, value)) return Error(key, "expected a list of numbers in range");
        read.push_back(value);
    }
    out = std::move(read);
    hit.Keep(FieldTape::Reader::Floats, out);
}

void Fields::Get(std::string_view key, std::vector<std::string>& out) const {
    VELTRANA_KEPT(std::vector<std::string>, Texts)
    if (!j->is_array()) return Error(key, "expected a list of texts");
    out.clear();
    for (auto& item : *j) {
        if (!item.is_string()) return Error(key, "expected a list of texts");
        out.push_back(item.get<std::string>());
    }
    hit.Keep(FieldTape::Reader::Texts, out);
}

#undef VELTRANA_KEPT

Fields Fields::Sub(std::string_view key) const {
    // Static because the returned reader refers to its record instead of copying it. The fixed
    // address also lets lookups in a missing record match on replay.
    static const json empty = json::object();
    const json* j = Raw(key);
    if (j && !j->is_object()) Error(key, "expected a record");
    // A missing or mistyped record yields a reader that finds nothing, so nested fields keep their
    // defaults. The pass goes along, putting nested lookups on the same tape in the order they are
    // made.
    return Fields(j && j->is_object() ? *j : empty, ctx_, object_, component_ + "." + std::string(key), pass_);
}

std::vector<Fields> Fields::List(std::string_view key) const {
    std::vector<Fields> out;
    const json* j = Raw(key);
    if (!j) return out;
    if (!j->is_array()) {
        Error(key, "expected a list of records");
        return out;
    }
    // Each reader's label carries its index, as in "Spawner.waves[2]", so an error names the exact
    // record.
    for (size_t i = 0; i < j->size(); ++i)
        out.emplace_back((*j)[i], ctx_, object_, component_ + "." + std::string(key) + "[" + std::to_string(i) + "]",
                         pass_);
    return out;
}

// An empty path or "." is the object itself and "~" is the template's root, null outside a
// template. Other paths try the template's own tree before the scene, so an instance binds to its
// own child even when the scene has an object at the same path.
GameObject* Fields::ResolvePath(const std::string& path) const {
    if (path.empty() || path == ".") return object_;
    if (path == "~") return ctx_.templateRoot;
    if (ctx_.templateRoot)
        if (GameObject* o = ctx_.templateRoot->Find(path)) return o;
    return Engine::Get().ObjectAtPath(path);
}

// Whole numbers are tried before floats: 3 arrives as an int, 2.5 as a float, true as 1.
// 3000000000 fails IntOf and is barred from the float branch, so it is sent as no argument, as are
// null, lists and records.
void BoundCall::Invoke() const {
    GameObject* o = target.get();
    if (!o) return;
    MessageArg a;
    int whole = 0;
    float number = 0;
    // A number out of range reaches the handler as no argument rather than a wrapped one.
    if (IntOf(arg, whole))
        a = MessageArg(whole);
    else if (!arg.is_number_integer() && FloatOf(arg, number))
        a = MessageArg(number);
    else if (arg.is_string())
        a = MessageArg(arg.get<std::string>());
    else if (arg.is_boolean())
        a = MessageArg(arg.get<bool>() ? 1 : 0);
    if (component.empty()) {
        o->SendMessage(method, a, SendMessageOptions::RequireReceiver);
        return;
    }
    // Only the first live component of that type name gets the message. Returning straight after
    // the call also means the loop never steps on through a list the handler may have changed.
    for (auto& c : o->Components())
        if (c->IsAlive() && c->TypeName() == component) {
            if (!c->ReceiveMessage(method, a)) Log::Error("Bound call: " + component + " has no handler " + method);
            return;
        }
    Log::Error("Bound call: " + o->Path() + " has no component " + component);
}

}  // namespace platform

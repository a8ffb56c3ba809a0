/*
 * Turns a step list's JSON into step records. Load reads the file and hands its text to Parse,
 * which lays each step's own values over the list's defaults and passes the result to ReadStep;
 * that rejects unknown fields, fills a record through a RecordReader and checks the rules that
 * span several fields. An error at any point drops the whole list, so the caller gets either all
 * the steps in file order or nothing, with one message if it passed an error string.
 */
#include "tutorials/TutorialStepList.h"

#include <fstream>
#include <set>
#include <sstream>

#include "platform/Engine.h"
#include "platform/Json.h"

namespace tutorials {
namespace {

using nlohmann::json;

// Reads one record; the first problem stops it and is reported as "file:
// steps[i]: field: what".
class RecordReader {
public:
    // Keeps a reference to the node, not a copy, so the node must outlive the reader.
    RecordReader(const json& node, std::string where) : node_(node), where_(std::move(where)) {}

    bool ok() const { return error_.empty(); }
    const std::string& error() const { return error_; }

    // True for a key whose value is null too, so callers that act on mere presence test for null
    // themselves.
    bool Has(const char* key) const { return node_.contains(key); }

    // A missing or null key leaves the output as it was; this is how a record keeps the initial
    // values of StepStruct. The other typed readers follow the same rule.
    void Str(const char* key, std::string& out) {
        if (!Present(key)) return;
        if (!node_[key].is_string()) return Fail(key, "expected a text");
        out = node_[key].get<std::string>();
    }
    void Bool(const char* key, bool& out) {
        if (!Present(key)) return;
        if (!node_[key].is_boolean()) return Fail(key, "expected true or false");
        out = node_[key].get<bool>();
    }
    // The test is on how the number is written: 3 is accepted, while 3.0 is parsed as floating
    // point and refused.
    void Int(const char* key, int& out) {
        if (!Present(key)) return;
        if (!node_[key].is_number_integer()) return Fail(key, "expected a whole number");
        out = node_[key].get<int>();
    }
    void Float(const char* key, float& out) {
        if (!Present(key)) return;
        if (!node_[key].is_number()) return Fail(key, "expected a number");
        out = node_[key].get<float>();
    }
    void Vec2(const char* key, platform::Vector2& out) {
        float v[2];
        if (Numbers(key, v, 2)) out = {v[0], v[1]};
    }
    // Accepts two numbers as well, and then z becomes 0 whatever the field held: panelSize [2, 3]
    // gives (2, 3, 0), not the initial z of 1.
    void Vec3(const char* key, platform::Vector3& out) {
        float v[3] = {0, 0, 0};
        if (!Present(key)) return;
        const json& j = node_[key];
        if (!j.is_array() || (j.size() != 2 && j.size() != 3)) return Fail(key, "expected 2 or 3 numbers");
        for (size_t i = 0; i < j.size(); ++i) {
            if (!j[i].is_number()) return Fail(key, "expected 2 or 3 numbers");
            v[i] = j[i].get<float>();
        }
        out = {v[0], v[1], v[2]};
    }
    // Names match exactly, including case, so "up" is refused where "Up" is listed.
    template <class E>
    void Enum(const char* key, E& out, std::initializer_list<std::pair<const char*, E>> names) {
        if (!Present(key)) return;
        if (!node_[key].is_string()) return Fail(key, "expected a name");
        std::string name = node_[key].get<std::string>();
        for (auto& [n, v] : names)
            if (name == n) {
                out = v;
                return;
            }
        Fail(key, "unknown value \"" + name + "\"");
    }
    // Only the first problem is kept, so a later check can't replace the message that explains the
    // failure.
    void Fail(const std::string& key, const std::string& what) {
        if (error_.empty()) error_ = where_ + ": " + key + ": " + what;
    }

private:
    const json& node_;
    std::string where_;
    std::string error_;

    // Once an error is set, this returns false for every key, which turns all later reads into
    // no-ops; ReadStep can therefore read field after field and check once at the end. Null counts
    // as absent, so a step can write null to cancel a list default.
    bool Present(const char* key) const { return ok() && node_.contains(key) && !node_[key].is_null(); }
    bool Numbers(const char* key, float* v, size_t n) {
        if (!Present(key)) return false;
        const json& j = node_[key];
        if (!j.is_array() || j.size() != n) {
            Fail(key, "expected " + std::to_string(n) + " numbers");
            return false;
        }
        for (size_t i = 0; i < n; ++i) {
            if (!j[i].is_number()) {
                Fail(key, "expected " + std::to_string(n) + " numbers");
                return false;
            }
            v[i] = j[i].get<float>();
        }
        return true;
    }
};

// A new field has to be added here as well as in ReadStep, or lists that use it are refused. The
// "note" key is accepted but never read, which leaves room for remarks in the JSON.
const std::set<std::string>& KnownKeys() {
    static const std::set<std::string> keys = {
        "target",     "text",           "screen",         "panelParent",  "panelPos",         "panelSize",
        "panelPivot", "panelAnchorMin", "panelAnchorMax", "siblingIndex", "layerSorting",     "panel",
        "textPos",    "pointerParent",  "pointer",        "side",         "pointerAnchorMin", "pointerAnchorMax",
        "offset",     "amplitude",      "speed",          "scaleStart",   "scaleEnd",         "scale",
        "keepScene",  "resume",         "resumeAt",       "last",         "complete",         "note"};
    return keys;
}

// One record from the list's defaults with the step's own values on top.
std::optional<StepStruct> ReadStep(const json& merged, const std::string& where, std::string& error) {
    // The merged object is checked, so an unknown key in the defaults is reported against the
    // first step.
    for (auto& [key, value] : merged.items())
        if (!KnownKeys().count(key)) {
            error = where + ": " + key + ": unknown field";
            return std::nullopt;
        }
    RecordReader r(merged, where);
    StepStruct s;
    r.Str("target", s.TargetPath);
    r.Str("text", s.TextMark);
    r.Str("screen", s.Screen);
    r.Str("panelParent", s.ParentForPanel);
    r.Vec3("panelPos", s.PanelPlacement);
    r.Vec3("panelSize", s.PanelSize);
    r.Vec2("panelPivot", s.PanelPivot);
    r.Vec2("panelAnchorMin", s.PanelAnchorMin);
    r.Vec2("panelAnchorMax", s.PanelAnchorMax);
    // The optional is set only for a real value, because an absent index means something different
    // from index 0.
    if (r.Has("siblingIndex") && !merged["siblingIndex"].is_null()) {
        int index = 0;
        r.Int("siblingIndex", index);
        s.SiblingIndex = index;
    }
    r.Int("layerSorting", s.LayerSorting);
    // Text alone turns the panel on; this must come before the read of "panel", so that an
    // explicit true or false wins.
    s.HavePanel = !s.TextMark.empty();
    r.Bool("panel", s.HavePanel);
    if (r.Has("textPos") && !merged["textPos"].is_null()) {
        s.OverrideTextPosition = true;
        r.Vec2("textPos", s.TextPlacement);
    }
    r.Str("pointerParent", s.ParentForPointer);
    // A target alone turns the pointer on. The key "pointer" then takes either form: a boolean
    // switches the pointer on or off, while a name only picks its picture and leaves this default
    // standing.
    s.HavePointer = !s.TargetPath.empty();
    if (r.Has("pointer") && merged["pointer"].is_boolean()) {
        r.Bool("pointer", s.HavePointer);
    } else {
        r.Enum("pointer", s.Pointer,
               {{"Arrow", PointerType::Arrow}, {"Hand", PointerType::Hand}, {"None", PointerType::None}});
    }
    r.Enum("side", s.Side, {{"Up", Sides::Up}, {"Down", Sides::Down}, {"Left", Sides::Left}, {"Right", Sides::Right}});
    // Either anchor is enough to switch the override on; the one left out stays at (0.5, 0.5).
    if (r.Has("pointerAnchorMin") || r.Has("pointerAnchorMax")) {
        s.OverrideAnchored = true;
        r.Vec2("pointerAnchorMin", s.PointerAnchorMin);
        r.Vec2("pointerAnchorMax", s.PointerAnchorMax);
    }
    r.Float("offset", s.Offset);
    r.Float("amplitude", s.Amplitude);
    r.Float("speed", s.Speed);
    r.Float("scaleStart", s.ScaleStart);
    r.Float("scaleEnd", s.ScaleEnd);
    r.Bool("scale", s.HaveScale);
    r.Bool("keepScene", s.NotLoadSaveSceneSetting);
    r.Bool("resume", s.EnableStep);
    if (r.Has("resumeAt") && !merged["resumeAt"].is_null()) {
        int at = 0;
        r.Int("resumeAt", at);
        if (r.ok() && at < 1) r.Fail("resumeAt", "must name a step from 1 on");
        s.ResumeAt = at;
    }
    r.Bool("last", s.LastStep);
    // Without a target there is no button to tap, so such a step is completed by its panel unless
    // the list says otherwise.
    s.Complete = s.TargetPath.empty() ? CompleteOn::Panel : CompleteOn::Target;
    r.Enum("complete", s.Complete,
           {{"target", CompleteOn::Target}, {"panel", CompleteOn::Panel}, {"event", CompleteOn::Event}});
    if (r.ok() && s.Complete == CompleteOn::Target && s.TargetPath.empty())
        r.Fail("complete", "a step completed by its target needs a target");
    // Only an explicit "pointer": true gets here without a target, whether from the step itself or
    // from the defaults.
    if (r.ok() && s.HavePointer && s.TargetPath.empty()) r.Fail("pointer", "a pointer needs a target");
    if (r.ok() && s.Speed < 0) r.Fail("speed", "must not be negative");
    if (!r.ok()) {
        error = r.error();
        return std::nullopt;
    }
    return s;
}

}  // namespace

std::string TutorialStepList::PathOf(const std::string& name) {
    return platform::Engine::Get().AssetsDir() + "/tutorials/" + name + ".json";
}

std::optional<std::vector<StepStruct>> TutorialStepList::Parse(const std::string& text, const std::string& file,
                                                               std::string* error) {
    // Puts the file name in front of the message; the error pointer may be null.
    auto fail = [&](const std::string& what) -> std::optional<std::vector<StepStruct>> {
        if (error) *error = file + ": " + what;
        return std::nullopt;
    };
    std::string parseError;
    auto doc = platform::ParseJson(text, platform::JsonDefaultMaxDepth, &parseError);
    if (!doc) return fail(parseError);
    if (!doc->is_object()) return fail("expected an object with \"steps\"");
    json defaults = json::object();
    if (doc->contains("defaults")) {
        if (!(*doc)["defaults"].is_object()) return fail("defaults: expected an object");
        defaults = (*doc)["defaults"];
    }
    if (!doc->contains("steps") || !(*doc)["steps"].is_array()) return fail("steps: expected a list");
    const json& steps = (*doc)["steps"];
    if (steps.size() < 2)
        return fail(
            "steps: a list shows one step less than it holds, so it needs "
            "at least 2");
    std::vector<StepStruct> out;
    for (size_t i = 0; i < steps.size(); ++i) {
        std::string where = file + ": steps[" + std::to_string(i) + "]";
        if (!steps[i].is_object()) return fail("steps[" + std::to_string(i) + "]: expected an object");
        // Each step starts from a fresh copy, so values don't leak between steps: with a default
        // speed of 2, a step giving 3 gets 3 and the next one gets 2 again. The update replaces
        // whole values, arrays included.
        json merged = defaults;
        merged.update(steps[i]);
        std::string stepError;
        auto step = ReadStep(merged, where, stepError);
        if (!step) {
            // This message already begins with the file name through `where`, so it bypasses fail,
            // which would add it twice.
            if (error) *error = stepError;
            return std::nullopt;
        }
        out.push_back(std::move(*step));
    }
    return out;
}

std::optional<std::vector<StepStruct>> TutorialStepList::Load(const std::string& name, std::string* error) {
    std::string path = PathOf(name);
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        if (error) *error = path + ": cannot read the step list";
        return std::nullopt;
    }
    std::ostringstream text;
    text << in.rdbuf();
    // Parse errors carry this short name, while a file that can't be opened is reported with its
    // full path.
    return Parse(text.str(), "tutorials/" + name + ".json", error);
}

}  // namespace tutorials

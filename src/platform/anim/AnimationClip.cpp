/*
 * Turns JSON animation clips into curves and applies them to game objects. Load finds a clip in
 * the cache or reads its file and hands the data to Parse, which builds one curve per channel and
 * a list of events in time order. Sample evaluates those curves at a given time and passes the
 * values to Write; Read fetches an object's current values in the same layout. ChannelCount, Read,
 * Write and the key format must agree on how many floats a property has and in what order.
 */
#include "platform/anim/AnimationClip.h"
#include "platform/BuildPaths.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>

#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Image.h"

namespace platform {
using nlohmann::json;

namespace {
// Keyed by clip name. The shared pointers let a clip outlive ClearCache while someone still holds
// it.
std::map<std::string, std::shared_ptr<const AnimationClip>>& Cache() {
    static std::map<std::string, std::shared_ptr<const AnimationClip>> cache;
    return cache;
}

enum class Interpolation { Linear, Step, Smooth };

// Tangents that make the Hermite curve exact straight lines (linear), flat steps, or eased.
AnimationCurve BuildCurve(std::vector<Keyframe> keys, Interpolation mode) {
    // The file may list keys in any order, but the tangents and hold keys below are worked out
    // from neighbours. Keys of equal time end up in unspecified order, since std::sort is not
    // stable.
    std::sort(keys.begin(), keys.end(), [](const Keyframe& a, const Keyframe& b) { return a.time < b.time; });
    if (mode == Interpolation::Step) {
        // Each value holds until the next key: a hold key just before every change.
        std::vector<Keyframe> held;
        for (size_t i = 0; i < keys.size(); ++i) {
            if (i > 0) {
                // With keys (0, 1) and (1, 0) the list becomes (0, 1), (0.99999, 1), (1, 0): flat,
                // then a drop too short to see. The max keeps the hold key from landing before the
                // previous key when two keys are closer than 1e-5.
                float t = std::max(keys[i - 1].time, keys[i].time - 1e-5f);
                held.push_back({t, keys[i - 1].value, 0, 0});
            }
            held.push_back({keys[i].time, keys[i].value, 0, 0});
        }
        return AnimationCurve(std::move(held));
    }
    for (size_t i = 0; i < keys.size(); ++i) {
        if (mode == Interpolation::Smooth) {
            // A zero slope at both ends makes the value leave and arrive gently: a quarter of the
            // way from 0 to 1 a Hermite segment has reached only about 0.16.
            keys[i].inTangent = keys[i].outTangent = 0;
            continue;
        }
        if (i > 0) {
            float dt = keys[i].time - keys[i - 1].time;
            // Both ends of a segment get its own slope, which makes it straight: from (0, 10) to
            // (2, 30) the first key leaves and the second arrives with 10. Keys of equal time get
            // 0 instead of a division by zero.
            keys[i].inTangent = dt > 0 ? (keys[i].value - keys[i - 1].value) / dt : 0;
        }
        if (i + 1 < keys.size()) {
            float dt = keys[i + 1].time - keys[i].time;
            keys[i].outTangent = dt > 0 ? (keys[i + 1].value - keys[i].value) / dt : 0;
        }
    }
    return AnimationCurve(std::move(keys));
}

// The first usable member wins, in the order int, float, string. A member of the wrong type is
// passed over without a log line, so an event with "int": 2.5 goes on to look at "float".
MessageArg ReadEventArg(const json& e) {
    if (e.contains("int") && e["int"].is_number_integer()) return MessageArg(e["int"].get<int>());
    if (e.contains("float") && e["float"].is_number()) return MessageArg(e["float"].get<float>());
    if (e.contains("string") && e["string"].is_string()) return MessageArg(e["string"].get<std::string>());
    return MessageArg{};
}
}  // namespace

// Tells how many floats a property takes in a key, in a track's channels and in the buffers of
// Read and Write. Sample's buffer holds four, so that is the upper limit. A property added to the
// enum counts as one channel until it is listed here.
int AnimationClip::ChannelCount(AnimatedProperty p) {
    switch (p) {
        case AnimatedProperty::Position:
        case AnimatedProperty::AnchoredPosition:
        case AnimatedProperty::Scale:
        case AnimatedProperty::SizeDelta: return 2;
        case AnimatedProperty::Color: return 4;
        default: return 1;
    }
}

bool AnimationClip::ParseProperty(const std::string& text, AnimatedProperty& out) {
    static const std::map<std::string, AnimatedProperty> names = {
        {"position", AnimatedProperty::Position}, {"anchoredPosition", AnimatedProperty::AnchoredPosition},
        {"scale", AnimatedProperty::Scale},       {"rotation", AnimatedProperty::Rotation},
        {"color", AnimatedProperty::Color},       {"alpha", AnimatedProperty::Alpha},
        {"active", AnimatedProperty::Active},     {"fillAmount", AnimatedProperty::FillAmount},
        {"sizeDelta", AnimatedProperty::SizeDelta}};
    auto it = names.find(text);
    if (it == names.end()) return false;
    out = it->second;
    return true;
}

// Only data that is not an object gives nullptr. A bad track, key or event is logged and skipped
// and the rest of the clip still loads; `where` prefixes the log lines so that they point into the
// file.
std::shared_ptr<const AnimationClip> AnimationClip::Parse(const json& data, const std::string& name,
                                                          const std::string& where) {
    if (!data.is_object()) {
        Log::Error(where + ": an animation clip must be an object");
        return nullptr;
    }
    auto clip = std::make_shared<AnimationClip>();
    clip->name = name;
    if (data.contains("loop")) {
        if (data["loop"].is_boolean()) clip->loop = data["loop"].get<bool>();
        else Log::Error(where + ".loop: expected true or false");
    }
    // Collects the latest time of any accepted key or event, which becomes the clip's length
    // unless the file states one.
    float lastTime = 0;
    if (data.contains("tracks") && data["tracks"].is_array()) {
        int index = 0;
        for (auto& t : data["tracks"]) {
            // The index also advances for skipped tracks, so the logged number matches the
            // position in the file's list.
            std::string at = where + ".tracks[" + std::to_string(index++) + "]";
            if (!t.is_object() || !t.contains("property") || !t["property"].is_string() || !t.contains("keys") ||
                !t["keys"].is_array()) {
                Log::Error(at + ": a track needs \"property\" and \"keys\"; skipped");
                continue;
            }
            AnimationTrack track;
            if (!ParseProperty(t["property"].get<std::string>(), track.property)) {
                Log::Error(at + ": unknown property \"" + t["property"].get<std::string>() + "\"; skipped");
                continue;
            }
            if (t.contains("path")) {
                if (t["path"].is_string()) track.path = t["path"].get<std::string>();
                else Log::Error(at + ".path: expected a child path");
            }
            Interpolation mode = Interpolation::Linear;
            std::string interp = t.value("interpolation", std::string("linear"));
            if (interp == "step") mode = Interpolation::Step;
            else if (interp == "smooth") mode = Interpolation::Smooth;
            else if (interp != "linear") Log::Error(at + ".interpolation: unknown \"" + interp + "\"; linear is used");
            if (track.property == AnimatedProperty::Active) mode = Interpolation::Step;  // on or off, never between
            int n = ChannelCount(track.property);
            // One key list per channel, since each channel becomes a curve of its own.
            std::vector<std::vector<Keyframe>> keys(n);
            for (auto& k : t["keys"]) {
                // Booleans are allowed so that an "active" track can write [0.5, true]; num below
                // turns them into 1 or 0.
                bool ok = k.is_array() && k.size() >= 2 && std::all_of(k.begin(), k.end(), [](const json& v) {
                              return v.is_number() || v.is_boolean();
                          });
                if (!ok) {
                    Log::Error(at + ": a key must be [time, value...]; skipped");
                    continue;
                }
                auto num = [](const json& v) { return v.is_boolean() ? (v.get<bool>() ? 1.0f : 0.0f) : v.get<float>(); };
                float time = num(k[0]);
                std::vector<float> v;
                for (size_t i = 1; i < k.size(); ++i) v.push_back(num(k[i]));
                // Shorthands: one scale for both axes; a colour without alpha is opaque.
                if (track.property == AnimatedProperty::Scale && v.size() == 1) v.push_back(v[0]);
                // [0, 1, 0, 0] is time 0 and opaque red. The filling-in must come before the count
                // check, which would otherwise drop the key.
                if (track.property == AnimatedProperty::Color && v.size() == 3) v.push_back(1.0f);
                // Only too few values are an error; those beyond n are ignored.
                if (static_cast<int>(v.size()) < n) {
                    Log::Error(at + ": a key has too few values for \"" + t["property"].get<std::string>() + "\"; skipped");
                    continue;
                }
                // A key goes to all n channels or to none, so the lists stay equally long and
                // testing keys[0] below is enough.
                for (int c = 0; c < n; ++c) keys[c].push_back({time, v[c], 0, 0});
                lastTime = std::max(lastTime, time);
            }
            // A track without a usable key is dropped, so a track in the clip has at least one key
            // in each channel.
            if (keys[0].empty()) continue;
            for (int c = 0; c < n; ++c) track.channels.push_back(BuildCurve(keys[c], mode));
            clip->tracks.push_back(std::move(track));
        }
    } else if (data.contains("tracks")) {
        Log::Error(where + ".tracks: expected a list");
    }
    if (data.contains("events") && data["events"].is_array()) {
        for (auto& e : data["events"]) {
            if (!e.is_object() || !e.contains("time") || !e["time"].is_number() || !e.contains("function") ||
                !e["function"].is_string()) {
                Log::Error(where + ".events: an event needs \"time\" and \"function\"; skipped");
                continue;
            }
            clip->events.push_back({e["time"].get<float>(), e["function"].get<std::string>(), ReadEventArg(e)});
            lastTime = std::max(lastTime, clip->events.back().time);
        }
        // A stable sort keeps events of the same time in the order the file lists them.
        std::stable_sort(clip->events.begin(), clip->events.end(),
                         [](const AnimationEvent& a, const AnimationEvent& b) { return a.time < b.time; });
    }
    clip->length = lastTime;
    // A stated length replaces the derived one, longer or shorter: with the last key at 1.5 and
    // "length": 2 the clip lasts 2 seconds. A negative or non-numeric one is logged and the
    // derived length stays.
    if (data.contains("length")) {
        if (data["length"].is_number() && data["length"].get<float>() >= 0) clip->length = data["length"].get<float>();
        else Log::Error(where + ".length: expected a number of seconds");
    }
    return clip;
}

// Repeated calls with one name share a single clip, which is const because all its holders see the
// same object.
std::shared_ptr<const AnimationClip> AnimationClip::Load(const std::string& name) {
    auto& cache = Cache();
    if (auto it = cache.find(name); it != cache.end()) return it->second;
    // The name becomes part of a file path, so ".." is refused to stay inside the animations
    // folder. A slash is accepted and reaches subfolders.
    if (name.empty() || name.find("..") != std::string::npos) {
        Log::Error("Animation clip \"" + name + "\": not a clip name");
        return nullptr;
    }
    // Clips can be loaded before an engine exists; the assets folder known to the build is used
    // then.
    Engine* engine = Engine::TryGet();
    std::string path = (engine ? engine->AssetsDir() : platform::BuildAssetsDir()) + "/animations/" + name + ".json";
    std::ifstream in(path);
    if (!in) {
        Log::Error("Animation clip \"" + name + "\": no file " + path);
        return nullptr;
    }
    // The false argument turns parse exceptions off; malformed text comes back as a discarded
    // value, tested next.
    json data = json::parse(in, nullptr, false);
    if (data.is_discarded()) {
        Log::Error(path + ": not valid JSON");
        return nullptr;
    }
    auto clip = Parse(data, name, path);
    // Only successes are cached, so a name that failed is read, and logged, again on the next
    // call.
    if (clip) cache[name] = clip;
    return clip;
}

// Clips already handed out stay valid; the next Load of a name reads its file again.
void AnimationClip::ClearCache() { Cache().clear(); }

// v needs room for ChannelCount(p) floats. An object without the needed component gives neutral
// values: white for colour, 1 for alpha and fill.
void AnimationClip::Read(GameObject& o, AnimatedProperty p, float* v) {
    switch (p) {
        case AnimatedProperty::Position:
            v[0] = o.transform.localPosition.x;
            v[1] = o.transform.localPosition.y;
            break;
        case AnimatedProperty::AnchoredPosition:
            v[0] = o.rect().anchoredPosition.x;
            v[1] = o.rect().anchoredPosition.y;
            break;
        case AnimatedProperty::SizeDelta:
            v[0] = o.rect().sizeDelta.x;
            v[1] = o.rect().sizeDelta.y;
            break;
        case AnimatedProperty::Scale:
            v[0] = o.transform.localScale.x;
            v[1] = o.transform.localScale.y;
            break;
        case AnimatedProperty::Rotation: v[0] = o.transform.localRotationZ; break;
        case AnimatedProperty::Color:
        case AnimatedProperty::Alpha: {
            Color c = Color::White();
            // One Graphic stands for the object here, whereas Write sets all those it finds on it.
            if (auto* g = o.GetComponent<Graphic>()) c = g->color;
            if (p == AnimatedProperty::Alpha) {
                v[0] = c.a;
            } else {
                v[0] = c.r;
                v[1] = c.g;
                v[2] = c.b;
                v[3] = c.a;
            }
            break;
        }
        case AnimatedProperty::Active: v[0] = o.activeSelf() ? 1.0f : 0.0f; break;
        case AnimatedProperty::FillAmount: {
            auto* img = o.GetComponent<Image>();
            v[0] = img ? img->fillAmount() : 1.0f;
            break;
        }
    }
}

void AnimationClip::Write(GameObject& o, AnimatedProperty p, const float* v) {
    switch (p) {
        case AnimatedProperty::Position:
            // Only x and y are assigned, so the object's own z survives the animation; scale works
            // the same way.
            o.transform.localPosition.x = v[0];
            o.transform.localPosition.y = v[1];
            break;
        case AnimatedProperty::AnchoredPosition: o.rect().anchoredPosition = {v[0], v[1]}; break;
        case AnimatedProperty::SizeDelta: o.rect().sizeDelta = {v[0], v[1]}; break;
        case AnimatedProperty::Scale:
            o.transform.localScale.x = v[0];
            o.transform.localScale.y = v[1];
            break;
        case AnimatedProperty::Rotation: o.transform.localRotationZ = v[0]; break;
        case AnimatedProperty::Color:
            for (auto* g : o.GetComponents<Graphic>()) g->color = {v[0], v[1], v[2], v[3]};
            break;
        case AnimatedProperty::Alpha:
            // Red, green and blue are left alone, so an alpha track can run beside a colour track.
            // Both set alpha, and the later one in the clip's list wins.
            for (auto* g : o.GetComponents<Graphic>()) g->color.a = v[0];
            break;
        case AnimatedProperty::Active: {
            bool on = v[0] >= 0.5f;
            // Sampling may repeat the same value many times; SetActive is called only when the
            // state really changes.
            if (o.activeSelf() != on) o.SetActive(on);
            break;
        }
        case AnimatedProperty::FillAmount:
            if (auto* img = o.GetComponent<Image>()) img->SetFillAmount(v[0]);
            break;
    }
}

// Applies the tracks in file order, so the later of two tracks on the same property of one object
// wins. Neither loop nor length is looked at and no event is sent: the caller has to bring time
// into range and handle the events itself.
void AnimationClip::Sample(GameObject& root, float time) const {
    for (const AnimationTrack& t : tracks) {
        // An empty path means the animated object itself.
        GameObject* target = t.path.empty() ? &root : root.Find(t.path);
        if (!target) continue;  // a missing child animates nothing, as it draws nothing
        float v[4] = {0, 0, 0, 0};
        // The c < 4 bound keeps writes inside v whatever number of channels a track holds.
        for (size_t c = 0; c < t.channels.size() && c < 4; ++c) v[c] = t.channels[c].Evaluate(time);
        Write(*target, t.property, v);
    }
}

}  // namespace platform

// AnimationClip: key-framed tracks, each a child path and a property of that object (local
// position, anchored position, scale, rotation, colour, alpha, active, fill amount, size), plus
// named events at times. Clips are data: inline in an animator's fields or in
// assets/animations/NAME.json, read once and shared. Sampling writes the properties and nothing
// else; it never fires events (the animator does, as its time passes them).
#pragma once
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "platform/AnimationCurve.h"
#include "platform/Component.h"

namespace platform {

class GameObject;

enum class AnimatedProperty { Position, AnchoredPosition, Scale, Rotation, Color, Alpha, Active, FillAmount, SizeDelta };

struct AnimationTrack {
    std::string path;  // "" = the animator's own object, else a child path "A/B"
    AnimatedProperty property = AnimatedProperty::Position;
    std::vector<AnimationCurve> channels;  // one curve per value (x, y; r, g, b, a; ...)
};

struct AnimationEvent {
    float time = 0;
    std::string function;  // a handler exposed by a component of the animator's object
    MessageArg arg;
};

class AnimationClip {
public:
    std::string name;
    float length = 0;  // seconds
    bool loop = false;
    std::vector<AnimationTrack> tracks;
    std::vector<AnimationEvent> events;  // sorted by time

    // Reads a clip; `where` names the file and entry in error lines. Malformed tracks, keys and
    // events are skipped with one error line each; nullptr only when `data` is not a clip at all.
    static std::shared_ptr<const AnimationClip> Parse(const nlohmann::json& data, const std::string& name,
                                                      const std::string& where);
    // assets/animations/NAME.json, read once; nullptr and one error line when missing or malformed.
    static std::shared_ptr<const AnimationClip> Load(const std::string& name);
    static void ClearCache();

    // Writes every track's value at `time` (seconds, already wrapped or clamped by the caller).
    void Sample(GameObject& root, float time) const;

    // Number of values a property takes, and reading and writing them on an object.
    static int ChannelCount(AnimatedProperty p);
    static bool ParseProperty(const std::string& text, AnimatedProperty& out);
    static void Read(GameObject& target, AnimatedProperty p, float* values);
    static void Write(GameObject& target, AnimatedProperty p, const float* values);
};

}  // namespace platform

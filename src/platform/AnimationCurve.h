// AnimationCurve: a key-framed curve with Hermite tangents, evaluated as game code expects
// of an engine curve (clamped outside the keys, linear shorthand and ease-in-out helpers).
#pragma once
#include <vector>

namespace platform {

struct Keyframe {
    float time = 0, value = 0, inTangent = 0, outTangent = 0;
};

class AnimationCurve {
public:
    AnimationCurve() = default;
    explicit AnimationCurve(std::vector<Keyframe> keys);
    static AnimationCurve Linear(float t0, float v0, float t1, float v1);
    static AnimationCurve EaseInOut(float t0, float v0, float t1, float v1);
    static AnimationCurve Constant(float t0, float t1, float v);

    // Outside the first and last key the curve holds the end value; no keys evaluate to 0.
    float Evaluate(float time) const;
    const std::vector<Keyframe>& Keys() const { return keys_; }
    void AddKey(Keyframe key);

private:
    std::vector<Keyframe> keys_;
};

}  // namespace platform

// Animator: a state machine of named states, each playing a clip, switched by transitions on
// bool, int, float and trigger parameters (or when a clip ends). It steps once per frame after
// LateUpdate on scaled or unscaled time, writes its clips' tracks and calls the clips' events by
// name on its own object (a missing handler is an error line). Properties the new state does not
// animate go back to the values they had before the animator first touched them.
#pragma once
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/Component.h"
#include "platform/anim/AnimationClip.h"

namespace platform {

class Animator : public Component {
public:
    enum class UpdateMode { Normal, UnscaledTime };
    float speed = 1;
    UpdateMode updateMode = UpdateMode::Normal;

    struct Condition {
        enum class Mode { If, IfNot, Greater, Less, Equals, NotEqual, Trigger };
        std::string parameter;
        Mode mode = Mode::If;
        float threshold = 0;
    };
    struct Transition {
        std::string from;  // "" = from any state
        std::string to;
        std::vector<Condition> conditions;
        bool hasExitTime = false;
        float exitTime = 1;  // normalized time of the source state
        bool canTransitionToSelf = false;
    };

    // States and transitions from code (tools and tests); data uses the fields below.
    void AddState(const std::string& name, std::shared_ptr<const AnimationClip> clip, float stateSpeed = 1);
    void AddTransition(Transition t) { transitions_.push_back(std::move(t)); }
    bool HasState(const std::string& name) const;

    // Jumps to a state now, at a normalized time; an unknown state is an error line.
    void Play(const std::string& state, float normalizedTime = 0);
    bool IsInState(const std::string& name) const;
    const std::string& CurrentStateName() const;
    // Seconds into the current state, and the same over the clip's length (grows past 1 when looping).
    float StateTime() const { return time_; }
    float NormalizedTime() const;

    void SetBool(const std::string& name, bool v);
    bool GetBool(const std::string& name) const;
    void SetInteger(const std::string& name, int v);
    int GetInteger(const std::string& name) const;
    void SetFloat(const std::string& name, float v);
    float GetFloat(const std::string& name) const;
    void SetTrigger(const std::string& name);
    void ResetTrigger(const std::string& name);

    // Advances by `seconds` of this animator's clock (the frame hook calls it; tests may too).
    void Step(float seconds);

    void Deserialize(const Fields& f) override;
    void Awake() override;
    void OnEnable() override;

private:
    struct State {
        std::string name;
        std::shared_ptr<const AnimationClip> clip;
        float speed = 1;
    };
    struct Param {
        enum class Type { Bool, Int, Float, Trigger } type = Type::Bool;
        float value = 0;
    };
    struct Binding {
        std::string path;
        AnimatedProperty property;
        float values[4];
    };
    std::vector<State> states_;
    std::vector<Transition> transitions_;
    std::map<std::string, Param, std::less<>> params_;
    std::string defaultState_;
    int current_ = -1;
    float time_ = 0;
    bool enteredThisStep_ = false;  // events at time 0 fire on the state's first step
    uint64_t playCount_ = 0;       // bumps on every state change, so events stop after a switch
    std::vector<Binding> defaults_;
    bool captured_ = false;

    int IndexOf(const std::string& name) const;
    void Enter(int index, float normalizedTime);
    bool Holds(const Transition& t) const;
    void ConsumeTriggers(const Transition& t);
    Param* Parameter(const std::string& name, Param::Type type, bool create);
    const Param* Parameter(const std::string& name) const;
    void CaptureDefaults();
    void RestoreDefaults(const AnimationClip* from, const AnimationClip* to);
    void FireEvents(const AnimationClip& clip, float from, float to, uint64_t play);
    float ClipTime() const;
};

}  // namespace platform

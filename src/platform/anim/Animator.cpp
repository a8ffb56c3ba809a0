/*
 * Runs a state machine in which the current state is an index into a list that is only appended to
 * or replaced in place, with -1 meaning none is entered yet. Deserialize builds parameters, then
 * states, then transitions, because each stage looks things up in the ones before it. Each Step
 * takes at most one transition, advances the time, fires the events passed and then samples the
 * clip, in that order. All entries into a state, from Step or from Play, go through Enter, which
 * restores properties, sets the time and bumps the counter that stops event firing. Default values
 * must be captured before the first sample, so both Step and Play check for that first.
 */
#include "platform/anim/Animator.h"

#include <algorithm>
#include <cmath>

#include "platform/Fields.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/anim/AnimationDriver.h"

namespace platform {
namespace {
// A long stall must not call a looping clip's events hundreds of times in one frame.
constexpr int MaxEventCycles = 16;
// CurrentStateName returns a reference, so the "no state" answer needs a string that outlives the
// call.
const std::string NoState;
}  // namespace

// ---- data ----------------------------------------------------------------------------------

void Animator::Deserialize(const Fields& f) {
    f.Get("speed", speed);
    std::string mode;
    f.Get("updateMode", mode);
    if (mode == "UnscaledTime" || mode == "unscaled") updateMode = UpdateMode::UnscaledTime;
    else if (!mode.empty() && mode != "Normal" && mode != "scaled") f.Error("updateMode", "unknown mode; Normal is used");
    f.Get("defaultState", defaultState_);

    // Declared parameters are read before the transitions, so their types and defaults win over
    // those the conditions would create.
    if (const auto* params = f.Raw("parameters")) {
        if (!params->is_object()) {
            f.Error("parameters", "expected {name: default}");
        } else {
            // The integer test comes before the general number test, which also accepts integers:
            // 3 becomes an Int, 3.0 a Float.
            for (auto& [name, v] : params->items()) {
                if (v.is_boolean()) params_[name] = {Param::Type::Bool, v.get<bool>() ? 1.0f : 0.0f};
                else if (v.is_number_integer()) params_[name] = {Param::Type::Int, static_cast<float>(v.get<int>())};
                else if (v.is_number()) params_[name] = {Param::Type::Float, v.get<float>()};
                else if (v == "trigger") params_[name] = {Param::Type::Trigger, 0};
                else f.Error("parameters", "\"" + name + "\" is neither true/false, a number nor \"trigger\"");
            }
        }
    }

    for (const Fields& s : f.List("states")) {
        std::string name;
        s.Get("name", name);
        if (name.empty()) {
            s.Error("name", "a state needs a name; skipped");
            continue;
        }
        // The clip may stay null. The state is still added, writes nothing and counts as finished
        // at once (see NormalizedTime).
        std::shared_ptr<const AnimationClip> clip;
        if (const auto* c = s.Raw("clip")) {
            if (c->is_string()) clip = AnimationClip::Load(c->get<std::string>());
            else clip = AnimationClip::Parse(*c, name, gameObject().Path() + " Animator state " + name);
        }
        float stateSpeed = 1;
        s.Get("speed", stateSpeed);
        AddState(name, clip, stateSpeed);
    }

    for (const Fields& t : f.List("transitions")) {
        Transition tr;
        t.Get("from", tr.from);
        // An empty source means any state to Holds and Step, so the spelled-out forms are reduced
        // to it before the names are checked.
        if (tr.from == "any" || tr.from == "any state" || tr.from == "Any State") tr.from.clear();
        t.Get("to", tr.to);
        if (!HasState(tr.to) || (!tr.from.empty() && !HasState(tr.from))) {
            t.Error("to", "a transition between unknown states \"" + tr.from + "\" -> \"" + tr.to + "\"; skipped");
            continue;
        }
        if (const auto* when = t.Raw("when")) {
            if (!when->is_object()) t.Error("when", "expected {parameter: condition}");
            else
                for (auto& [name, v] : when->items()) {
                    // Each condition also creates its parameter if it was not declared, with value
                    // 0. For example {"hp": {"<": 10}} becomes Less with threshold 10, and
                    // {"open": false} becomes IfNot.
                    Condition c;
                    c.parameter = name;
                    if (v.is_boolean()) {
                        c.mode = v.get<bool>() ? Condition::Mode::If : Condition::Mode::IfNot;
                        Parameter(name, Param::Type::Bool, true);
                    } else if (v == "trigger") {
                        c.mode = Condition::Mode::Trigger;
                        Parameter(name, Param::Type::Trigger, true);
                    } else if (v.is_number()) {
                        c.mode = Condition::Mode::Equals;
                        c.threshold = v.get<float>();
                        Parameter(name, v.is_number_integer() ? Param::Type::Int : Param::Type::Float, true);
                    } else if (v.is_object() && v.size() == 1 && v.begin().value().is_number()) {
                        const std::string& op = v.begin().key();
                        c.threshold = v.begin().value().get<float>();
                        if (op == ">") c.mode = Condition::Mode::Greater;
                        else if (op == "<") c.mode = Condition::Mode::Less;
                        else if (op == "==") c.mode = Condition::Mode::Equals;
                        else if (op == "!=") c.mode = Condition::Mode::NotEqual;
                        else {
                            t.Error("when", "unknown comparison \"" + op + "\" for \"" + name + "\"");
                            continue;
                        }
                        Parameter(name, Param::Type::Float, true);
                    } else {
                        t.Error("when", "unreadable condition for \"" + name + "\"");
                        continue;
                    }
                    tr.conditions.push_back(c);
                }
        }
        // Giving an exit time turns the wait on, and an explicit hasExitTime read afterwards can
        // turn it off again: exitTime 0.5 with hasExitTime false is ignored as long as there are
        // conditions.
        if (t.Has("exitTime")) {
            tr.hasExitTime = true;
            t.Get("exitTime", tr.exitTime);
        }
        t.Get("hasExitTime", tr.hasExitTime);
        // With nothing to wait for, a transition waits for the end of its clip.
        if (tr.conditions.empty()) tr.hasExitTime = true;
        t.Get("canTransitionToSelf", tr.canTransitionToSelf);
        transitions_.push_back(std::move(tr));
    }
    if (!defaultState_.empty() && !HasState(defaultState_)) {
        f.Error("defaultState", "no state \"" + defaultState_ + "\"; the first state is used");
        defaultState_.clear();
    }
}

// A known name is replaced in its own slot, so current_ keeps pointing at the same state. A new
// name clears captured_, so that the next Step or Play also records defaults for the properties
// its clip brings.
void Animator::AddState(const std::string& name, std::shared_ptr<const AnimationClip> clip, float stateSpeed) {
    if (int i = IndexOf(name); i >= 0) {
        states_[i] = {name, std::move(clip), stateSpeed};
        return;
    }
    states_.push_back({name, std::move(clip), stateSpeed});
    captured_ = false;
}

bool Animator::HasState(const std::string& name) const { return IndexOf(name) >= 0; }

int Animator::IndexOf(const std::string& name) const {
    for (size_t i = 0; i < states_.size(); ++i)
        if (states_[i].name == name) return static_cast<int>(i);
    return -1;
}

// Registering here and again in OnEnable is harmless, since the driver ignores an animator it
// already lists.
void Animator::Awake() { AnimationDriver::Register(this); }

// A re-enabled animator starts over from its default state, as its object was just shown.
void Animator::OnEnable() {
    AnimationDriver::Register(this);
    // With no current state, the next Step enters the default one. Parameters and captured
    // defaults are kept.
    current_ = -1;
}

// ---- parameters ----------------------------------------------------------------------------

Animator::Param* Animator::Parameter(const std::string& name, Param::Type type, bool create) {
    // The type counts only when the parameter is created. An existing one is returned as it is, so
    // SetFloat on an Int parameter changes its value and not its type.
    auto it = params_.find(name);
    if (it != params_.end()) return &it->second;
    if (!create) return nullptr;
    return &(params_[name] = Param{type, 0});
}

const Animator::Param* Animator::Parameter(const std::string& name) const {
    auto it = params_.find(name);
    return it == params_.end() ? nullptr : &it->second;
}

void Animator::SetBool(const std::string& name, bool v) { Parameter(name, Param::Type::Bool, true)->value = v ? 1.0f : 0.0f; }
bool Animator::GetBool(const std::string& name) const {
    const Param* p = Parameter(name);
    return p && p->value != 0;
}
// Values of all types share one float, so integers are exact only up to 16777216.
void Animator::SetInteger(const std::string& name, int v) { Parameter(name, Param::Type::Int, true)->value = static_cast<float>(v); }
int Animator::GetInteger(const std::string& name) const {
    const Param* p = Parameter(name);
    return p ? static_cast<int>(std::lround(p->value)) : 0;
}
void Animator::SetFloat(const std::string& name, float v) { Parameter(name, Param::Type::Float, true)->value = v; }
float Animator::GetFloat(const std::string& name) const {
    const Param* p = Parameter(name);
    return p ? p->value : 0.0f;
}
// The trigger stays set until a transition that tests it is taken or ResetTrigger is called,
// however many frames that needs.
void Animator::SetTrigger(const std::string& name) { Parameter(name, Param::Type::Trigger, true)->value = 1; }
void Animator::ResetTrigger(const std::string& name) {
    if (Param* p = Parameter(name, Param::Type::Trigger, false)) p->value = 0;
}

// ---- states --------------------------------------------------------------------------------

void Animator::Play(const std::string& state, float normalizedTime) {
    // Playing the state that is already current restarts it. The pose is written at once, without
    // waiting for the next Step, but events are left to that Step.
    int i = IndexOf(state);
    if (i < 0) {
        Log::Error("Animator on " + gameObject().Path() + ": no state \"" + state + "\"");
        return;
    }
    // This must come before the sample below, or the clip's own values would be recorded as the
    // defaults.
    if (!captured_) CaptureDefaults();
    Enter(i, normalizedTime);
    if (const AnimationClip* clip = states_[i].clip.get()) clip->Sample(gameObject(), ClipTime());
}

bool Animator::IsInState(const std::string& name) const { return current_ >= 0 && states_[current_].name == name; }

const std::string& Animator::CurrentStateName() const { return current_ >= 0 ? states_[current_].name : NoState; }

float Animator::NormalizedTime() const {
    if (current_ < 0) return 0;
    const AnimationClip* clip = states_[current_].clip.get();
    // A state without a clip, or with one of no length, reads as finished, so a transition with
    // exit time 1 can leave it at once.
    if (!clip || clip->length <= 0) return 1;
    return time_ / clip->length;
}

float Animator::ClipTime() const {
    const AnimationClip* clip = current_ >= 0 ? states_[current_].clip.get() : nullptr;
    if (!clip || clip->length <= 0) return 0;
    // The time itself is never wrapped, only the value sampled: 5 seconds into a looping clip of 2
    // gives 1. A clip that does not loop holds its last pose.
    if (clip->loop) return std::fmod(time_, clip->length);
    return std::min(time_, clip->length);
}

void Animator::Enter(int index, float normalizedTime) {
    const AnimationClip* from = current_ >= 0 ? states_[current_].clip.get() : nullptr;
    const AnimationClip* to = states_[index].clip.get();
    // Restarting the same state skips this, as its clip goes on writing the same tracks.
    if (current_ >= 0 && current_ != index) RestoreDefaults(from, to);
    current_ = index;
    float length = to ? to->length : 0;
    // Starting at 0.5 in a clip of 2 seconds gives 1 second; without a clip the time is 0.
    time_ = normalizedTime * length;
    enteredThisStep_ = true;
    ++playCount_;
}

// Every test must pass; a transition without conditions depends on its source and exit time alone.
bool Animator::Holds(const Transition& t) const {
    if (!t.from.empty() && !IsInState(t.from)) return false;
    // Without this test an any-state transition whose condition stays true would restart its
    // target on every step.
    if (t.from.empty() && !t.canTransitionToSelf && IsInState(t.to)) return false;
    if (t.hasExitTime && NormalizedTime() < t.exitTime) return false;
    for (const Condition& c : t.conditions) {
        const Param* p = Parameter(c.parameter);
        // An unknown parameter reads as 0, so IfNot holds for it and If does not.
        float v = p ? p->value : 0;
        bool ok = false;
        switch (c.mode) {
            case Condition::Mode::If:
            case Condition::Mode::Trigger: ok = v != 0; break;
            case Condition::Mode::IfNot: ok = v == 0; break;
            case Condition::Mode::Greater: ok = v > c.threshold; break;
            case Condition::Mode::Less: ok = v < c.threshold; break;
            case Condition::Mode::Equals: ok = v == c.threshold; break;
            case Condition::Mode::NotEqual: ok = v != c.threshold; break;
        }
        if (!ok) return false;
    }
    return true;
}

// Called only for the transition being taken, so triggers tested by one that did not hold stay set
// for later steps.
void Animator::ConsumeTriggers(const Transition& t) {
    for (const Condition& c : t.conditions)
        if (c.mode == Condition::Mode::Trigger) ResetTrigger(c.parameter);
}

// ---- defaults ------------------------------------------------------------------------------

void Animator::CaptureDefaults() {
    captured_ = true;
    for (const State& s : states_) {
        if (!s.clip) continue;
        for (const AnimationTrack& t : s.clip->tracks) {
            bool known = std::any_of(defaults_.begin(), defaults_.end(),
                                     [&](const Binding& b) { return b.path == t.path && b.property == t.property; });
            // The first captured value is kept. On a later capture the object may already carry
            // animated values.
            if (known) continue;
            GameObject* target = t.path.empty() ? &gameObject() : gameObject().Find(t.path);
            if (!target) continue;
            Binding b{t.path, t.property, {0, 0, 0, 0}};
            AnimationClip::Read(*target, t.property, b.values);
            defaults_.push_back(b);
        }
    }
}

void Animator::RestoreDefaults(const AnimationClip* from, const AnimationClip* to) {
    if (!from) return;
    for (const AnimationTrack& t : from->tracks) {
        // If the old clip animates position and alpha and the new one only position, just alpha is
        // written back; the new clip's sample covers the rest.
        bool kept = to && std::any_of(to->tracks.begin(), to->tracks.end(), [&](const AnimationTrack& n) {
                        return n.path == t.path && n.property == t.property;
                    });
        if (kept) continue;
        for (const Binding& b : defaults_)
            if (b.path == t.path && b.property == t.property) {
                // The path is looked up again on each restore, as the child may be gone by now.
                GameObject* target = t.path.empty() ? &gameObject() : gameObject().Find(t.path);
                if (target) AnimationClip::Write(*target, t.property, b.values);
            }
    }
}

// ---- stepping ------------------------------------------------------------------------------

void Animator::FireEvents(const AnimationClip& clip, float from, float to, uint64_t play) {
    // Fires the events in the span after `from` up to and including `to`, so consecutive steps
    // neither repeat nor miss one on the boundary.
    if (clip.events.empty()) return;
    auto fire = [&](const AnimationEvent& e) {
        // A handler can switch state, destroy the object or disable the animator. Any of these
        // ends the loop, and a changed play count shows the switch even when the same state was
        // restarted.
        if (playCount_ != play || !IsAlive() || !isActiveAndEnabled()) return false;
        gameObject().SendMessage(e.function, e.arg, SendMessageOptions::RequireReceiver);
        return playCount_ == play && IsAlive();
    };
    if (!clip.loop || clip.length <= 0) {
        // Time runs on past the end of a clip that does not loop, so the span is cut at its
        // length: going from 0.9 to 1.1 with length 1 still fires an event at 1, once.
        float end = std::min(to, clip.length);
        for (const AnimationEvent& e : clip.events)
            if (e.time > from && e.time <= end)
                if (!fire(e)) return;
        return;
    }
    // On a state's first step `from` is -1, which would otherwise count as cycle -1.
    int first = static_cast<int>(std::floor(std::max(from, 0.0f) / clip.length));
    int last = static_cast<int>(std::floor(to / clip.length));
    first = std::max(first, last - MaxEventCycles);
    for (int cycle = first; cycle <= last; ++cycle)
        for (const AnimationEvent& e : clip.events) {
            // Event times are unwrapped into the state's running time. With length 2, an event at
            // 0.5 and a step from 1.9 to 2.6, cycle 0 gives 0.5, which is passed over, and cycle 1
            // gives 2.5, which fires.
            float t = cycle * clip.length + e.time;
            if (t > from && t <= to)
                if (!fire(e)) return;
        }
}

void Animator::Step(float seconds) {
    if (states_.empty()) return;
    if (!captured_) CaptureDefaults();
    if (current_ < 0) Enter(defaultState_.empty() ? 0 : IndexOf(defaultState_), 0);
    // Any-state transitions win over the current state's own, as they do in the usual editors.
    for (int pass = 0; pass < 2; ++pass) {
        bool moved = false;
        for (const Transition& t : transitions_) {
            // The first pass looks only at any-state transitions, the second only at those with a
            // named source. Within a pass the list order decides. Time has not advanced yet, so
            // exit times are judged by where the last step ended.
            if ((pass == 0) != t.from.empty()) continue;
            if (!Holds(t)) continue;
            ConsumeTriggers(t);
            Enter(IndexOf(t.to), 0);
            moved = true;
            break;
        }
        if (moved) break;
    }
    // Events may add states or switch them: hold the clip, not a reference into the list.
    std::shared_ptr<const AnimationClip> clip = states_[current_].clip;
    // Starting below zero lets an event at time 0 pass the "later than from" test.
    float from = enteredThisStep_ ? -1.0f : time_;
    // Cleared before the events run, so that a Play() made by a handler can set it again for the
    // next step.
    enteredThisStep_ = false;
    time_ += seconds * speed * states_[current_].speed;
    uint64_t play = playCount_;
    if (clip) FireEvents(*clip, from, time_, play);
    // A handler that disables and re-enables the animator leaves current_ at -1, which must not be
    // used as an index.
    if (!IsAlive() || current_ < 0) return;
    // The clip is fetched anew, because a handler may have moved to another state whose pose is
    // now the one to show.
    if (const AnimationClip* now = states_[current_].clip.get()) now->Sample(gameObject(), ClipTime());
}

}  // namespace platform

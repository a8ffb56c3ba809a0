/*
 * Drives an Animator and a ParticleSystem frame by frame and checks the values they write to
 * objects. Most tests share a door built from JSON, whose states, transitions and clip events are
 * declared in the scene text; parameters set on the animator take effect during the next
 * engine.Frame(). A frame lasts 1/60 s, so expected positions, angles and event times follow from
 * frame counts. The order of setting parameters, stepping and reading is therefore part of each
 * test.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "platform/ComponentRegistry.h"
#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/Random.h"
#include "platform/SceneLoader.h"
#include "platform/Time.h"
#include "platform/anim/Animator.h"
#include "platform/anim/ParticleSystem.h"

using namespace platform;
using nlohmann::json;

namespace {

// Receives the clips' events the way a game component would: handlers exposed by name.
class EventSink : public Component {
public:
    std::vector<std::string> got;
    // The handlers store their name and argument as text, so one comparison checks the function
    // called, its argument and the number of calls.
    void Awake() override {
        Expose("OnOpened", [this](const MessageArg& a) { got.push_back("OnOpened:" + a.AsString()); });
        Expose("Tick", [this](const MessageArg& a) { got.push_back("Tick:" + std::to_string(a.AsInt())); });
    }
};

// A door: Idle holds still; Open slides x from 0 to 100 in one second and lights a child at 0.5 s.
constexpr const char* DoorScene = R"({"name": "Door", "pos": [7, 3],
  "components": [{"type": "EventSink"}, {"type": "Animator",
    "parameters": {"Open": false, "Hit": "trigger"},
    "states": [
      {"name": "Idle", "clip": {"length": 1, "loop": true, "tracks": [{"property": "scale", "keys": [[0, 1]]}]}},
      {"name": "Open", "clip": {"length": 1, "tracks": [
          {"property": "position", "keys": [[0, 0, 0], [1, 100, 0]]},
          {"path": "Glow", "property": "active", "keys": [[0, 0], [0.5, 1]]}],
        "events": [{"time": 0.25, "function": "OnOpened", "string": "door"}]}},
      {"name": "Hurt", "clip": {"length": 0.5, "tracks": [{"property": "rotation", "keys": [[0, 0], [0.5, 90]]}]}}],
    "transitions": [
      {"from": "Idle", "to": "Open", "when": {"Open": true}},
      {"from": "Open", "to": "Idle", "when": {"Open": false}},
      {"from": "any", "to": "Hurt", "when": {"Hit": "trigger"}},
      {"from": "Hurt", "to": "Idle"}]}],
  "children": [{"name": "Glow", "active": false}]})";

class AnimatorTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Must come before BuildObject(), since the scene text asks for an "EventSink" by name.
        ComponentRegistry::Register<EventSink>("EventSink");
        door = SceneLoader::BuildObject(json::parse(DoorScene), nullptr, "animator-test");
        animator = door->GetComponent<Animator>();
        // Lets the animator enter its first state, Idle, so that tests start from a settled door.
        engine.Frame();
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) engine.Frame();
    }
    Engine engine{EngineOptions{}};
    GameObject* door = nullptr;
    Animator* animator = nullptr;
};

TEST_F(AnimatorTest, BoolTransitionPlaysTheClipWhoseKeysApplyAtTheirTimes) {
    ASSERT_TRUE(animator->IsInState("Idle"));
    animator->SetBool("Open", true);
    struct Case {
        int frames;  // frames since the bool was set (the first enters the state and steps once)
        float x;
        bool glow;
    };
    // x grows by 100/60 each frame, so frame 15 gives 25 and frame 30 gives 50, where the 0.5 s
    // key also lights the child. At frame 90 the clip is over and, as it does not loop, its last
    // values hold.
    const Case cases[] = {{1, 100.0f / 60, false}, {15, 25, false}, {30, 50, true}, {60, 100, true}, {90, 100, true}};
    int done = 0;
    for (const Case& c : cases) {
        // The table counts frames from the start, so only the difference from the previous row is
        // run.
        Frames(c.frames - done);
        done = c.frames;
        SCOPED_TRACE(c.frames);
        EXPECT_TRUE(animator->IsInState("Open"));
        EXPECT_NEAR(door->transform.localPosition.x, c.x, 1e-3);
        EXPECT_EQ(door->Find("Glow")->activeSelf(), c.glow);
    }
}

// Open moves the door and lights the child, but Idle animates only the scale. Both values must go
// back to those in the scene, x = 7 and an inactive child, instead of staying where Open left
// them.
TEST_F(AnimatorTest, LeavingAStateRestoresWhatTheNextStateDoesNotAnimate) {
    animator->SetBool("Open", true);
    Frames(40);
    ASSERT_NEAR(door->transform.localPosition.x, 40.0f * 100 / 60, 1e-3);
    animator->SetBool("Open", false);
    engine.Frame();
    EXPECT_TRUE(animator->IsInState("Idle"));
    EXPECT_FLOAT_EQ(door->transform.localPosition.x, 7.0f) << "the authored position comes back";
    EXPECT_FALSE(door->Find("Glow")->activeSelf());
}

TEST_F(AnimatorTest, ClipEventCallsTheHandlerByNameOnceWithItsArgument) {
    auto* sink = door->GetComponent<EventSink>();
    animator->SetBool("Open", true);
    Frames(14);  // 14/60 s: just before the event
    EXPECT_TRUE(sink->got.empty());
    // The fifteenth frame reaches 15/60 = 0.25 s, the time of the event.
    Frames(1);
    EXPECT_EQ(sink->got, (std::vector<std::string>{"OnOpened:door"}));
    Frames(60);
    EXPECT_EQ(sink->got.size(), 1u) << "a clip that does not loop calls its events once";
}

TEST_F(AnimatorTest, ClipEventWithoutAHandlerLogsAnError) {
    LogCapture log;
    // The state is added to a running animator and has no transitions, so only Play() can reach
    // it. An event at time 0 must still fire on the first frame.
    animator->AddState("Lonely", AnimationClip::Parse(json::parse(R"({"length": 1,
        "events": [{"time": 0, "function": "NobodyHome"}]})"), "Lonely", "test"));
    animator->Play("Lonely");
    engine.Frame();
    EXPECT_EQ(log.Count(LogSeverity::Error), 1);
    EXPECT_TRUE(log.Contains("NobodyHome"));
    // A failed Play() leaves the current state running, as the last check shows.
    animator->Play("Nowhere");
    EXPECT_TRUE(log.Contains("Nowhere")) << "an unknown state is an error too";
    EXPECT_TRUE(animator->IsInState("Lonely"));
}

TEST_F(AnimatorTest, LoopingClipCallsItsEventsEveryCycle) {
    auto* sink = door->GetComponent<EventSink>();
    animator->AddState("Pulse", AnimationClip::Parse(json::parse(R"({"length": 0.5, "loop": true,
        "events": [{"time": 0.1, "function": "Tick", "int": 3}]})"), "Pulse", "test"));
    animator->Play("Pulse");
    // The event is due at 0.1 s and again at 0.6 s, so one second holds exactly two calls.
    Frames(60);  // one second: two cycles
    EXPECT_EQ(sink->got, (std::vector<std::string>{"Tick:3", "Tick:3"}));
}

// "Hit" leads to Hurt from any state. If the trigger were not cleared on use, that transition
// would keep matching and Hurt would start again.
TEST_F(AnimatorTest, TriggerFiresOneAnyStateTransitionAndIsUsedUp) {
    animator->SetTrigger("Hit");
    engine.Frame();
    EXPECT_TRUE(animator->IsInState("Hurt"));
    EXPECT_FALSE(animator->GetBool("Hit")) << "the transition consumed the trigger";
    Frames(15);
    EXPECT_TRUE(animator->IsInState("Hurt")) << "no re-entry while the trigger is spent";
    // Hurt turns 90 degrees in 0.5 s, or 180 per second. One frame entered the state and fifteen
    // followed, so the angle is 16/60 * 180 = 48.
    EXPECT_NEAR(door->transform.localRotationZ, 16.0f / 60 * 180, 1e-2);
    // Brings the total to 46 frames, well past the 30 that the clip lasts, so the unconditional
    // transition back to Idle has happened.
    Frames(30);
    EXPECT_TRUE(animator->IsInState("Idle")) << "a transition without conditions waits for the clip's end";
    EXPECT_FLOAT_EQ(door->transform.localRotationZ, 0.0f);
}

TEST_F(AnimatorTest, UnscaledAnimatorKeepsRunningWhileTheGameIsFrozen) {
    struct Case {
        Animator::UpdateMode mode;
        bool moves;
    };
    animator->SetBool("Open", true);  // so that Open holds while the clock is stopped
    for (Case c : {Case{Animator::UpdateMode::Normal, false}, Case{Animator::UpdateMode::UnscaledTime, true}}) {
        animator->updateMode = c.mode;
        // Restarts the clip for each mode, so the second case does not start from where the first
        // one ended.
        animator->Play("Open");
        float before = door->transform.localPosition.x;
        Time::SetTimeScale(0);
        Frames(10);
        // The scale is restored before the checks, so a failure cannot leave the clock stopped for
        // the next case or test. Ten unscaled frames move the door by about 16.7, far above the
        // margin of 1 used below.
        Time::SetTimeScale(1);
        EXPECT_EQ(door->transform.localPosition.x > before + 1, c.moves);
    }
}

// The three errors are the unknown property, the key that is not an array and the event without a
// time. The alpha track survives with its two good keys, and the last of them, at 2 s, sets the
// clip length.
TEST_F(AnimatorTest, MalformedClipPartsAreSkippedWithAnErrorEach) {
    LogCapture log;
    auto clip = AnimationClip::Parse(json::parse(R"({"tracks": [
        {"property": "wobble", "keys": [[0, 1]]},
        {"property": "alpha", "keys": [[0, 1], "half", [2, 0]]}],
      "events": [{"function": "NoTime"}]})"), "Bad", "test");
    ASSERT_NE(clip, nullptr);
    ASSERT_EQ(clip->tracks.size(), 1u);
    EXPECT_FLOAT_EQ(clip->length, 2.0f) << "the length defaults to the last key";
    EXPECT_EQ(log.Count(LogSeverity::Error), 3);
    EXPECT_EQ(AnimationClip::Load("no-such-clip"), nullptr);
    EXPECT_EQ(log.Count(LogSeverity::Error), 4);
}

TEST(ParticleSystemTest, BurstFliesFallsFadesAndDiesAfterItsLifetime) {
    Engine engine{EngineOptions{}};
    // A fixed seed makes the random speeds between 1 and 2 the same on every run.
    Random::InitState(7);
    GameObject* o = SceneLoader::BuildObject(json::parse(R"({"name": "Sparks", "pos": [2, 1],
        "components": [{"type": "ParticleSystem", "sprite": "shape:circle", "burstCount": 20, "lifetime": 0.5,
                        "speed": [1, 2], "angle": [90, 90], "gravity": 2, "size": 0.2, "endSizeFactor": 0.5}]})"),
                                             nullptr, "particle-test");
    auto* ps = o->GetComponent<ParticleSystem>();
    EXPECT_FALSE(ps->IsAlive()) << "nothing plays unless asked";
    ps->Play();
    ASSERT_EQ(ps->Particles().size(), 20u);
    // A quarter of a second is half the lifetime, so alpha has dropped from 1 to 0.5 and size from
    // 0.2 to 0.2 * 0.75 = 0.15. The fastest particle has slowed from 2 to 1.5 under gravity.
    for (int i = 0; i < 15; ++i) engine.Frame();  // a quarter of a second
    ASSERT_EQ(ps->Particles().size(), 20u);
    for (const Particle& p : ps->Particles()) {
        EXPECT_NEAR(p.position.x, 2.0f, 1e-4) << "straight up";
        EXPECT_GT(p.position.y, 1.0f);
        EXPECT_LT(p.velocity.y, 2.0f - 2 * 0.25f + 1e-3) << "gravity pulls";
        EXPECT_NEAR(p.color.a, 0.5f, 1e-3);
        EXPECT_NEAR(p.size, 0.15f, 1e-3);
    }
    // Makes 31 frames in all, one more than the lifetime of 0.5 s needs, so rounding in the summed
    // time cannot keep a particle alive.
    for (int i = 0; i < 16; ++i) engine.Frame();
    EXPECT_TRUE(ps->Particles().empty());
    EXPECT_FALSE(ps->IsAlive());
}

}  // namespace

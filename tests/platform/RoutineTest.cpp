/*
 * Runs coroutines and delayed calls through a real engine, one Frame() at a time, and checks when
 * they resume and what ends them. The coroutine bodies write to a log and a list of times held by
 * the component, and the tests read those after the frames have run. Once started, a body moves on
 * only while a test runs frames, so the number of frames passed is part of what is checked. Each
 * test has an engine of its own from the fixture.
 */
#include <gtest/gtest.h>

#include "EngineTestSupport.h"
#include "platform/Time.h"

using namespace platform;

namespace {

class Ticker : public Component {
public:
    std::vector<std::string> log;
    std::vector<double> tickTimes;
    Routine Scaled(float period) {
        log.push_back("prefix");
        for (;;) {
            co_await WaitForSeconds(period);
            log.push_back("tick@" + std::to_string(Time::FrameCount()));
            tickTimes.push_back(Time::NowPrecise());
        }
    }
    Routine Real(float period) {
        for (;;) {
            co_await WaitForSecondsRealtime(period);
            log.push_back("real");
        }
    }
    Routine Nested() {
        log.push_back("outer-begin");
        co_await Inner();
        log.push_back("outer-end@" + std::to_string(Time::FrameCount()));
    }
    Routine Inner() {
        log.push_back("inner-begin");
        co_await NextFrame();
        log.push_back("inner-end@" + std::to_string(Time::FrameCount()));
    }
    Routine StopsItself() {
        co_await NextFrame();
        log.push_back("before");
        // Called from inside the running body, which still has to get from here to the next
        // co_await. The log must end with "before": the wait below is never resumed.
        gameObject().SetActive(false);
        co_await NextFrame();
        log.push_back("after");
    }
};

class RoutineTest : public ::testing::Test {
protected:
    Engine engine{EngineOptions{}};
    Ticker* MakeTicker() { return engine.CreateObject("T")->AddComponent<Ticker>(); }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) engine.Frame();
    }
    static int Count(const std::vector<std::string>& log, const std::string& prefix) {
        int n = 0;
        // rfind with position 0 matches at the start or not at all, so this is a starts-with test.
        // It lets "tick@7" count as "tick" whatever the frame number.
        for (auto& l : log) n += l.rfind(prefix, 0) == 0 ? 1 : 0;
        return n;
    }
};

TEST_F(RoutineTest, CodeBeforeTheFirstWaitRunsInsideStartCoroutine) {
    Ticker* t = MakeTicker();
    t->StartCoroutine(t->Scaled(1.0f));
    EXPECT_EQ(t->log, (std::vector<std::string>{"prefix"}));
}

TEST_F(RoutineTest, WaitResumesOnTheFirstFrameThatReachesThePeriodWithoutCatchUp) {
    Ticker* t = MakeTicker();
    engine.Frame();
    // Taken before the start, because the first wait begins inside StartCoroutine at this same
    // time.
    double target = engine.time + 0.1f;
    t->StartCoroutine(t->Scaled(0.1f));
    Frames(30);
    ASSERT_GE(t->tickTimes.size(), 2u);
    EXPECT_GE(t->tickTimes[0], target);
    EXPECT_LT(t->tickTimes[0] - 1.0 / 60.0, target) << "resumed on the first frame that reached the period";
    // A wait of 0 still costs a frame, and a frame resumes a loop at most once.
    Ticker* fast = MakeTicker();
    fast->StartCoroutine(fast->Scaled(0.0f));
    Frames(5);
    EXPECT_EQ(Count(fast->log, "tick"), 5);
}

TEST_F(RoutineTest, ScaledWaitsFreezeAtTimeScaleZeroButRealWaitsRunOn) {
    Ticker* t = MakeTicker();
    t->StartCoroutine(t->Scaled(0.1f));
    t->StartCoroutine(t->Real(0.1f));
    Time::SetTimeScale(0);
    Frames(60);
    EXPECT_EQ(Count(t->log, "tick"), 0);
    // At 1/60 s a frame, 0.1 s takes 6 frames, or 7 with rounding. 60 / 7 gives 8 full waits,
    // hence the bound.
    EXPECT_GE(Count(t->log, "real"), 8);
    EXPECT_EQ(Time::DeltaTime(), 0.0f);
    EXPECT_GT(Time::UnscaledDeltaTime(), 0.0f);
    Time::SetTimeScale(1);
    // 7 frames are about 0.117 s: enough to finish the frozen wait, too few for a second one.
    Frames(7);
    EXPECT_EQ(Count(t->log, "tick"), 1);
}

TEST_F(RoutineTest, NestedRoutineRunsAsAStepOfItsCaller) {
    Ticker* t = MakeTicker();
    engine.Frame();
    t->StartCoroutine(t->Nested());
    EXPECT_EQ(t->log, (std::vector<std::string>{"outer-begin", "inner-begin"}));
    engine.Frame();
    // Both ends carry frame 2: when the inner routine finishes, its caller goes on in the same
    // frame.
    EXPECT_EQ(t->log, (std::vector<std::string>{"outer-begin", "inner-begin", "inner-end@2", "outer-end@2"}));
}

TEST_F(RoutineTest, LoopsStopWhenTheOwnerIsDisabledDeactivatedOrDestroyed) {
    struct Case {
        const char* what;
        std::function<void(Ticker*)> act;
    };
    std::vector<Case> cases = {
        {"disabled", [](Ticker* t) { t->SetEnabled(false); }},
        {"deactivated", [](Ticker* t) { t->gameObject().SetActive(false); }},
        {"destroyed", [](Ticker* t) { Destroy(&t->gameObject()); }},
    };
    for (auto& c : cases) {
        Ticker* t = MakeTicker();
        t->StartCoroutine(t->Scaled(0.0f));
        engine.Frame();
        // Compared as a difference, so the check does not depend on what earlier cases left
        // running.
        size_t before = engine.Routines().Running();
        ASSERT_GE(before, 1u) << c.what;
        c.act(t);
        engine.Frame();
        EXPECT_EQ(engine.Routines().Running(), before - 1) << c.what;
    }
}

TEST_F(RoutineTest, ARoutineMayDeactivateItsOwnObject) {
    Ticker* t = MakeTicker();
    t->StartCoroutine(t->StopsItself());
    Frames(3);
    EXPECT_EQ(t->log, (std::vector<std::string>{"before"}));
    EXPECT_EQ(engine.Routines().Running(), 0u);
}

TEST_F(RoutineTest, ARoutineStartedOnAnotherComponentBelongsToIt) {
    Ticker* a = MakeTicker();
    Ticker* b = MakeTicker();
    // The body belongs to a and writes to its log, but b started it. Disabling b ends it while a
    // stays enabled.
    b->StartCoroutine(a->Scaled(0.0f));
    b->SetEnabled(false);
    engine.Frame();
    EXPECT_EQ(engine.Routines().Running(), 0u);
}

class Delayed : public Component {
public:
    int calls = 0;
    // Makes the method reachable by its text name, which is what Invoke, IsInvoking and
    // CancelInvoke are given.
    Delayed() { Expose("Ring", &Delayed::Ring); }
    void Ring() { ++calls; }
};

TEST_F(RoutineTest, DelayedCallsByNameRunOnGameTimeAndCanBeCancelled) {
    auto* d = engine.CreateObject("D")->AddComponent<Delayed>();
    d->Invoke("Ring", 0.5f);
    EXPECT_TRUE(d->IsInvoking("Ring"));
    // 29 frames are 0.483 s and 31 are 0.517 s. Frame 30 falls on 0.5 s itself, where rounding
    // could decide, so it is stepped over.
    Frames(29);
    EXPECT_EQ(d->calls, 0);
    Frames(2);
    EXPECT_EQ(d->calls, 1);
    d->Invoke("Ring", 0.1f);
    d->CancelInvoke("Ring");
    // About 0.33 s, well past the 0.1 s delay, so an uncancelled call would have shown up by now.
    Frames(20);
    EXPECT_EQ(d->calls, 1);
}

}  // namespace

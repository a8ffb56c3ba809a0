// Routine: a timed loop written as a C++20 coroutine and owned by a component. The code before
// the first wait runs at once, inside StartCoroutine; each wait then resumes the loop on the first
// frame whose clock has reached it, at most once per frame. A loop stops with its owner (disabled,
// deactivated or destroyed); it never runs on another thread.
//
//   Routine StateTick() { for (;;) { co_await WaitForSeconds(0.1f); ... } }
#pragma once
#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <vector>

namespace platform {

class Component;

// What a suspended routine waits for.
struct RoutineWait {
    enum class Kind { None, Frame, Scaled, Real, Until, Child };
    Kind kind = Kind::None;
    double target = 0;         // Scaled / Real: the clock value at which the wait is over
    uint64_t frame = 0;        // the frame in which the wait began (no resume in that frame)
    std::function<bool()> until;
};

class Routine {
public:
    struct promise_type {
        RoutineWait wait;
        promise_type* child = nullptr;               // innermost-first chain of awaited routines
        std::coroutine_handle<> parent;              // resumed when this nested routine ends
        bool parentWaiting = false;
        Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        struct FinalAwaiter {
            bool await_ready() noexcept { return false; }
            std::coroutine_handle<> await_suspend(std::coroutine_handle<promise_type> h) noexcept;
            void await_resume() noexcept {}
        };
        FinalAwaiter final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception();
    };
    using Handle = std::coroutine_handle<promise_type>;

    Routine() = default;
    explicit Routine(Handle h) : handle_(h) {}
    Routine(Routine&& o) noexcept : handle_(o.handle_) { o.handle_ = nullptr; }
    Routine& operator=(Routine&& o) noexcept;
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine();

    bool Valid() const { return static_cast<bool>(handle_); }
    bool Done() const { return !handle_ || handle_.done(); }
    Handle Release() {
        Handle h = handle_;
        handle_ = nullptr;
        return h;
    }

    // Awaiting a routine runs it as a nested step of the caller: `co_await FadeOut();`.
    struct Awaiter {
        Handle child;
        bool await_ready() const noexcept { return !child || child.done(); }
        bool await_suspend(std::coroutine_handle<promise_type> parent);
        void await_resume() const noexcept {}
    };
    Awaiter operator co_await() & { return Awaiter{handle_}; }
    Awaiter operator co_await() && { return Awaiter{handle_}; }

private:
    Handle handle_ = nullptr;
};

// Awaitables. They may be used only inside a Routine.
struct WaitForSeconds {  // scaled game time: frozen while the time scale is 0
    explicit WaitForSeconds(float s) : seconds(s) {}
    float seconds;
    bool await_ready() const noexcept { return false; }
    void await_suspend(std::coroutine_handle<Routine::promise_type> h) const;
    void await_resume() const noexcept {}
};

struct WaitForSecondsRealtime {  // real time: runs on while the game is frozen
    explicit WaitForSecondsRealtime(float s) : seconds(s) {}
    float seconds;
    bool await_ready() const noexcept { return false; }
    void await_suspend(std::coroutine_handle<Routine::promise_type> h) const;
    void await_resume() const noexcept {}
};

struct NextFrame {  // one frame
    bool await_ready() const noexcept { return false; }
    void await_suspend(std::coroutine_handle<Routine::promise_type> h) const;
    void await_resume() const noexcept {}
};

struct WaitUntil {  // checked once per frame, from the next frame on
    explicit WaitUntil(std::function<bool()> p) : predicate(std::move(p)) {}
    std::function<bool()> predicate;
    bool await_ready() const { return false; }
    void await_suspend(std::coroutine_handle<Routine::promise_type> h) const;
    void await_resume() const noexcept {}
};

// Something that finishes later: a scene load, a web request.
class AsyncOperation {
public:
    virtual ~AsyncOperation() = default;
    virtual bool IsDone() const = 0;
    virtual float Progress() const { return IsDone() ? 1.0f : 0.0f; }
};

// co_await WaitFor(op): resumes on the first frame after op is done.
inline WaitUntil WaitFor(std::shared_ptr<AsyncOperation> op) {
    return WaitUntil([op] { return !op || op->IsDone(); });
}

// The id of a running routine, for StopCoroutine.
struct Coroutine {
    uint64_t id = 0;
    explicit operator bool() const { return id != 0; }
};

// The scheduler that owns every running routine. The engine resumes it once per frame.
class RoutineScheduler {
public:
    RoutineScheduler();
    ~RoutineScheduler();
    Coroutine Start(Component* owner, Routine routine);
    void Stop(Coroutine c);
    void StopAll(const Component* owner);
    // Resumes every routine whose wait is over; owners must be active and enabled.
    void Tick();
    size_t Running() const;
    void Clear();

private:
    struct Record;
    std::vector<std::unique_ptr<Record>> records_;
    uint64_t nextId_ = 1;
    bool ticking_ = false;
    void Collect();
};

}  // namespace platform

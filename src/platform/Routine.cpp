/*
 * Runs coroutines on behalf of components, one step per frame. An awaitable stores in the
 * coroutine's promise what it waits for; Tick compares that with the engine's clocks or frame
 * count and resumes whatever is due. Nested routines form a chain from the root promise through
 * child, and Tick looks at the innermost one, whose final awaiter passes control back to the
 * routine that waited for it. Stopping merely marks a record, and Collect destroys the marked
 * coroutine frames later, when none of them is running.
 */
#include "platform/Routine.h"

#include <algorithm>

#include "platform/Component.h"
#include "platform/Engine.h"
#include "platform/Log.h"

namespace platform {

// Frees the frame held so far before taking the other one. Without the self check, assigning a
// routine to itself would destroy the frame it is meant to keep.
Routine& Routine::operator=(Routine&& o) noexcept {
    if (this != &o) {
        if (handle_) handle_.destroy();
        handle_ = o.handle_;
        o.handle_ = nullptr;
    }
    return *this;
}

// After Release the handle is null and the scheduler owns the frame. A nested routine held inside
// an awaiting frame is destroyed here when that outer frame goes.
Routine::~Routine() {
    if (handle_) handle_.destroy();
}

// Rethrows to learn the exception's type. As it is swallowed here, the coroutine goes on to its
// final suspend and counts as ended, so a waiting parent continues.
void Routine::promise_type::unhandled_exception() {
    try {
        throw;
    } catch (const std::exception& e) {
        Log::Error(std::string("Exception in a timed routine: ") + e.what());
    } catch (...) {
        Log::Error("Unknown exception in a timed routine");
    }
}

std::coroutine_handle<> Routine::promise_type::FinalAwaiter::await_suspend(
    std::coroutine_handle<promise_type> h) noexcept {
    promise_type& p = h.promise();
    // parentWaiting is false when the nested routine ended within its first resume; control then
    // returns to Awaiter::await_suspend, which lets the parent run on by itself.
    if (p.parent && p.parentWaiting) {
        auto parent = std::coroutine_handle<promise_type>::from_address(p.parent.address());
        // Unlinks the ended child before the parent runs, since the parent may free it and Tick
        // would then follow a dangling pointer.
        parent.promise().child = nullptr;
        parent.promise().wait = {};
        return p.parent;
    }
    return std::noop_coroutine();
}

bool Routine::Awaiter::await_suspend(std::coroutine_handle<promise_type> parent) {
    child.promise().parent = parent;
    child.resume();  // a nested routine's own prefix runs at once, like a started one
    // Returning false cancels the parent's suspension, so a nested routine that never waits costs
    // no frame.
    if (child.done()) return false;
    child.promise().parentWaiting = true;
    parent.promise().child = &child.promise();
    parent.promise().wait.kind = RoutineWait::Kind::Child;
    return true;
}

static uint64_t CurrentFrame() { return Engine::Get().frameCount; }

// At time 2.0 a wait of 0.5 sets the target 2.5. Even a wait of 0 lasts until the next frame,
// because Tick skips waits begun in the current one.
void WaitForSeconds::await_suspend(std::coroutine_handle<Routine::promise_type> h) const {
    auto& w = h.promise().wait;
    w.kind = RoutineWait::Kind::Scaled;
    w.target = Engine::Get().time + seconds;
    w.frame = CurrentFrame();
}

void WaitForSecondsRealtime::await_suspend(std::coroutine_handle<Routine::promise_type> h) const {
    auto& w = h.promise().wait;
    w.kind = RoutineWait::Kind::Real;
    w.target = Engine::Get().realtime + seconds;
    w.frame = CurrentFrame();
}

void NextFrame::await_suspend(std::coroutine_handle<Routine::promise_type> h) const {
    auto& w = h.promise().wait;
    w.kind = RoutineWait::Kind::Frame;
    w.frame = CurrentFrame();
}

void WaitUntil::await_suspend(std::coroutine_handle<Routine::promise_type> h) const {
    auto& w = h.promise().wait;
    w.kind = RoutineWait::Kind::Until;
    // The predicate is copied into the promise, where Tick calls it; an empty one counts as met.
    w.until = predicate;
    w.frame = CurrentFrame();
}

// ---- scheduler -----------------------------------------------------------------------------

struct RoutineScheduler::Record {
    uint64_t id;
    Ref<Component> owner;
    Routine::Handle root;
    bool stopped = false;
    bool running = false;
};

RoutineScheduler::RoutineScheduler() = default;
RoutineScheduler::~RoutineScheduler() { Clear(); }

Coroutine RoutineScheduler::Start(Component* owner, Routine routine) {
    if (!routine.Valid()) return {};
    auto record = std::make_unique<Record>();
    record->id = nextId_++;
    record->owner = owner;
    record->root = routine.Release();
    Record* r = record.get();
    // The id is copied first because Collect may free the record of a routine that ended at once.
    uint64_t id = r->id;
    records_.push_back(std::move(record));
    // The code before the first wait runs now, inside the caller.
    r->running = true;
    r->root.resume();
    r->running = false;
    if (r->root.done()) r->stopped = true;
    // During a tick the list must keep its indices, so collecting is left to the end of Tick.
    if (!ticking_) Collect();
    return {id};
}

void RoutineScheduler::Stop(Coroutine c) {
    for (auto& r : records_)
        if (r->id == c.id) r->stopped = true;
    if (!ticking_) Collect();
}

void RoutineScheduler::StopAll(const Component* owner) {
    bool any = false;
    for (auto& r : records_) {
        Component* o = r->owner.get();
        if (o == owner || !o) {
            r->stopped = true;
            any = true;
        }
    }
    if (any && !ticking_) Collect();
}

size_t RoutineScheduler::Running() const {
    size_t n = 0;
    for (auto& r : records_) n += r->stopped ? 0 : 1;
    return n;
}

void RoutineScheduler::Clear() {
    for (auto& r : records_) r->stopped = true;
    ticking_ = false;
    Collect();
}

void RoutineScheduler::Collect() {
    // A routine is destroyed only while no routine is running: one may stop itself.
    for (auto& r : records_)
        if (r->running) return;
    // Dead records leave the list before their frames are destroyed, so a destructor inside a
    // frame that calls the scheduler meets a consistent list.
    std::vector<std::unique_ptr<Record>> dead;
    for (auto& r : records_)
        if (r->stopped) dead.push_back(std::move(r));
    std::erase_if(records_, [](const std::unique_ptr<Record>& r) { return !r; });
    for (auto& r : dead)
        if (r->root) r->root.destroy();
}

void RoutineScheduler::Tick() {
    Engine& e = Engine::Get();
    ticking_ = true;
    // Routines started during this tick are appended behind n and get their first check in the
    // next one.
    size_t n = records_.size();
    for (size_t i = 0; i < n; ++i) {
        Record* r = records_[i].get();
        if (r->stopped) continue;
        Component* owner = r->owner.get();
        if (!owner || !owner->isActiveAndEnabled()) {
            r->stopped = true;
            continue;
        }
        // Find the innermost routine that the chain waits on.
        Routine::promise_type* p = &r->root.promise();
        while (p->child) p = p->child;
        RoutineWait& w = p->wait;
        if (w.frame >= e.frameCount && w.kind != RoutineWait::Kind::None) continue;
        bool ready = false;
        switch (w.kind) {
            case RoutineWait::Kind::None:
            case RoutineWait::Kind::Frame: ready = true; break;
            case RoutineWait::Kind::Scaled: ready = e.time >= w.target; break;
            case RoutineWait::Kind::Real: ready = e.realtime >= w.target; break;
            case RoutineWait::Kind::Until: ready = !w.until || w.until(); break;
            case RoutineWait::Kind::Child: ready = false; break;
        }
        if (!ready) continue;
        // Reset before resuming: the coroutine writes its next wait into this same promise, and a
        // nested one may be gone once resume returns.
        w = RoutineWait{};
        auto handle = std::coroutine_handle<Routine::promise_type>::from_promise(*p);
        r->running = true;
        handle.resume();
        r->running = false;
        if (r->root.done()) r->stopped = true;
    }
    ticking_ = false;
    Collect();
}

}  // namespace platform

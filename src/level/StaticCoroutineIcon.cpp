/*
 * Runs a routine and its follow-up as one coroutine on the live runner; without a runner, neither
 * runs.
 */
#include "level/StaticCoroutineIcon.h"

platform::Ref<StaticCoroutineIcon> StaticCoroutineIcon::instance;

namespace {

// Parameters are taken by value so the coroutine frame owns them across the suspension.
platform::Routine RunThen(platform::Routine routine, std::function<void()> done) {
    co_await std::move(routine);
    if (done) done();
}

}  // namespace

void StaticCoroutineIcon::DoCoroutine(platform::Routine routine, std::function<void()> done) {
    if (auto* runner = instance.get()) runner->StartCoroutine(RunThen(std::move(routine), std::move(done)));
}

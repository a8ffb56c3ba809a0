/*
 * Gives each Object a slot and a generation in a shared table, which is how a handle can tell that
 * its target is gone. Construction takes a slot; Invalidate or the destructor, whichever comes
 * first, gives it back. Following an absent handle ends in a logged abort.
 */
#include "platform/Object.h"

#include <cstdio>
#include <cstdlib>
#include <memory>
#if __has_include(<cxxabi.h>)
#include <cxxabi.h>
#endif

#include "platform/Log.h"

namespace platform {
uint32_t HandleTable::Acquire() {
    if (!free_.empty()) {
        uint32_t slot = free_.back();
        free_.pop_back();
        return slot;
    }
    generations_.push_back(1);
    pointers_.push_back(nullptr);
    return static_cast<uint32_t>(generations_.size() - 1);
}

void HandleTable::Release(uint32_t slot) {
    // An object in slot 5 at generation 1 leaves 2 behind; the next object there starts with 2, so
    // old handles holding 1 stay absent.
    ++generations_[slot];
    pointers_[slot] = nullptr;
    free_.push_back(slot);
}

Object::Object() : slot_(HandleTable::Acquire()), gen_(HandleTable::Generation(slot_)) {
    HandleTable::SetPointer(slot_, this);
}

Object::~Object() {
    // Releasing twice would list the slot as free twice and hand it to two objects; alive_
    // prevents that.
    if (alive_) HandleTable::Release(slot_);
}

void Object::Invalidate() {
    if (!alive_) return;
    alive_ = false;
    HandleTable::Release(slot_);
}

void AbortOnAbsentTarget(const std::type_info& type) {
    std::string name = type.name();
#if __has_include(<cxxabi.h>)
    int status = 0;
    std::unique_ptr<char, void (*)(void*)> readable(abi::__cxa_demangle(type.name(), nullptr, nullptr, &status),
                                                    std::free);
    if (status == 0 && readable) name = readable.get();
#endif
    std::string line = "handle to " + name + " followed to an absent object";
    Log::Error(line);
    // The log may not echo; the last words of the process must reach the terminal.
    std::fprintf(stderr, "%s\n", line.c_str());
    std::fflush(stderr);
    std::abort();
}

}  // namespace platform

#include "platform/Object.h"

#include <cstdio>
#include <cstdlib>
#include <memory>
#if __has_include(<cxxabi.h>)
#include <cxxabi.h>
#endif

#include "platform/Log.h"

namespace platform {
namespace {
struct Slots {
    std::vector<uint32_t> generations{1};  // slot 0 is never handed out
    std::vector<void*> pointers{nullptr};
    std::vector<uint32_t> free;
};
Slots& Table() {
    static Slots slots;
    return slots;
}
}  // namespace

uint32_t HandleTable::Acquire() {
    Slots& t = Table();
    if (!t.free.empty()) {
        uint32_t slot = t.free.back();
        t.free.pop_back();
        return slot;
    }
    t.generations.push_back(1);
    t.pointers.push_back(nullptr);
    return static_cast<uint32_t>(t.generations.size() - 1);
}

void HandleTable::Release(uint32_t slot) {
    Slots& t = Table();
    ++t.generations[slot];
    t.pointers[slot] = nullptr;
    t.free.push_back(slot);
}

uint32_t HandleTable::Generation(uint32_t slot) { return Table().generations[slot]; }
void* HandleTable::Pointer(uint32_t slot) { return Table().pointers[slot]; }
void HandleTable::SetPointer(uint32_t slot, void* p) { Table().pointers[slot] = p; }

Object::Object() : slot_(HandleTable::Acquire()), gen_(HandleTable::Generation(slot_)) {
    HandleTable::SetPointer(slot_, this);
}

Object::~Object() {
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

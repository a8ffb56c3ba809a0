// Object: the base of everything that lives in a scene (game objects and components) and the
// generational handles that refer to them. A handle to a destroyed object reads as absent:
// code keeps Ref<T> in fields, grids and callbacks, never a raw pointer across frames.
#pragma once
#include <cstdint>
#include <string>
#include <typeinfo>
#include <vector>

namespace platform {

// Process-wide table of generations; a slot's generation moves on when its object dies, which
// turns every handle to it into "absent". The table only grows, so a handle never dangles.
class HandleTable {
public:
    static uint32_t Acquire();
    static void Release(uint32_t slot);
    // Asked by every handle followed, so kept inline.
    static uint32_t Generation(uint32_t slot) { return generations_[slot]; }
    static void* Pointer(uint32_t slot) { return pointers_[slot]; }
    static void SetPointer(uint32_t slot, void* p) { pointers_[slot] = p; }

private:
    static inline std::vector<uint32_t> generations_{1};  // slot 0 is never handed out
    static inline std::vector<void*> pointers_{nullptr};
    static inline std::vector<uint32_t> free_;
};

class Object {
public:
    Object();
    virtual ~Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    uint32_t HandleSlot() const { return slot_; }
    uint32_t HandleGeneration() const { return gen_; }
    // False once destroyed (immediately, or at the end of the frame of Destroy).
    bool IsAlive() const { return alive_; }
    // True from Destroy() until the object is gone.
    bool IsDestroying() const { return destroying_; }

protected:
    friend class Engine;
    void Invalidate();  // makes every handle absent; memory stays until the end of the frame
    bool destroying_ = false;

private:
    uint32_t slot_;
    uint32_t gen_;
    bool alive_ = true;
};

// Says which handle was followed to a destroyed or never-set target, then aborts, in every build:
// a null pointer handed on would only crash later, far from the code that forgot to test.
[[noreturn]] void AbortOnAbsentTarget(const std::type_info& type);

// A weak, generational reference. get() yields nullptr once the target was destroyed; code that may
// meet an absent target tests get() first. -> and * demand a live target: on an absent one they
// abort with a line naming the type.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* p) { Reset(p); }
    template <class U>
    Ref(const Ref<U>& other) {
        Reset(other.get());
    }
    Ref& operator=(T* p) {
        Reset(p);
        return *this;
    }
    void Reset(T* p = nullptr) {
        ptr_ = p;
        if (p) {
            slot_ = static_cast<const Object*>(p)->HandleSlot();
            gen_ = static_cast<const Object*>(p)->HandleGeneration();
        } else {
            slot_ = 0;
            gen_ = 0;
        }
    }
    T* get() const { return (ptr_ && HandleTable::Generation(slot_) == gen_) ? ptr_ : nullptr; }
    T* operator->() const { return Live(); }
    T& operator*() const { return *Live(); }
    explicit operator bool() const { return get() != nullptr; }
    bool operator==(const Ref& o) const { return get() == o.get(); }
    bool operator==(const T* p) const { return get() == p; }

private:
    T* Live() const {
        T* p = get();
        if (!p) AbortOnAbsentTarget(typeid(T));
        return p;
    }

    T* ptr_ = nullptr;
    uint32_t slot_ = 0;
    uint32_t gen_ = 0;
};

}  // namespace platform

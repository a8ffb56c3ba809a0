// SharedLibrary: a system library opened on first use instead of linked, so that its own
// dependencies cost nothing at start. Opened once and never closed: what it made (handles,
// surfaces) may outlive any caller. A missing library or symbol is one log line, never a crash.
#pragma once
#include <string>

namespace platform {

class SharedLibrary {
public:
    // `who` names the engine part in log lines; `withoutIt` says what fails when it is missing.
    SharedLibrary(const char* who, const char* file, const char* withoutIt);

    bool Opened() const { return handle_ != nullptr; }

    // Sets `out` to the symbol `name`; false (with a log line naming it) when there is none.
    template <typename F>
    bool Resolve(const char* name, F& out) const {
        out = reinterpret_cast<F>(Symbol(name));
        return out != nullptr;
    }

private:
    void* Symbol(const char* name) const;

    std::string who_, file_;
    void* handle_ = nullptr;
};

}  // namespace platform

/*
 * Opens a system library at construction and looks up its symbols on request.
 */
#include "platform/SharedLibrary.h"

#include <dlfcn.h>

#include "platform/Log.h"

namespace platform {

SharedLibrary::SharedLibrary(const char* who, const char* file, const char* withoutIt) : who_(who), file_(file) {
    // RTLD_NOW makes unresolved functions fail here rather than at a later call; RTLD_LOCAL keeps
    // the symbols out of other libraries' lookups.
    handle_ = dlopen(file, RTLD_NOW | RTLD_LOCAL);
    if (!handle_) {
        const char* why = dlerror();
        Log::Error(who_ + ": cannot open " + file_ + " (" + (why ? why : "?") + "); " + withoutIt);
    }
}

void* SharedLibrary::Symbol(const char* name) const {
    void* symbol = handle_ ? dlsym(handle_, name) : nullptr;
    if (handle_ && !symbol) Log::Error(who_ + ": " + file_ + " has no " + name);
    return symbol;
}

}  // namespace platform

// Chooses the backend for a run: the SDL window for play, the headless one for tests and scripts.
#pragma once
#include <memory>

#include "platform/Backend.h"

namespace platform {
std::unique_ptr<Backend> CreateBackend(bool headless);
}

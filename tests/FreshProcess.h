// FreshProcess: every process-wide static of the engine and the game back to the state of a fresh
// process, and the game's hooks connected again, through the one reset list the game keeps
// (platform::ProcessState). The save is left alone: each fixture says what is stored. Safe with
// or without an engine running.
//
// The device's wall clock is pinned to one fixed moment, and from there it runs only with the
// engine's real time (its frames): a test never reads the machine's clock, so a job stamped
// "three seconds from its end" stays three seconds from its end however long the machine takes
// to load a scene. A test that needs another date pins its own.
#pragma once
#include "app/GameRegistry.h"
#include "platform/Clock.h"
#include "platform/ProcessState.h"

// Midday UTC, on no boundary of a day, month or year, in the device's own zone.
inline const platform::DateTime TestWallClock = platform::DateTime::FromFields(2026, 12, 29, 12, 0, 0);

inline void FreshProcess() {
    RegisterGameState();
    platform::ProcessState::ResetAll();
    platform::Clock::Set(TestWallClock, 0);
}

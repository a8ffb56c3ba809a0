// FreshProcess: every process-wide static of the engine and the game back to the state of a fresh
// process, and the game's hooks connected again, through the one reset list the game keeps
// (platform::ProcessState). The save is left alone: each fixture says what is stored. Safe with
// or without an engine running.
#pragma once
#include "app/GameRegistry.h"
#include "platform/ProcessState.h"

inline void FreshProcess() {
    RegisterGameState();
    platform::ProcessState::ResetAll();
}

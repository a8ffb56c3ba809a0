// ProcessState: the one list of the process-wide static state, each entry with its reset. Tests
// start from a fresh process by resetting the whole list; a new game resets only what belongs to
// the player's progress. The list never resets the save store; callers decide which keys survive.
#pragma once
#include <functional>
#include <string>
#include <vector>

namespace platform {

class ProcessState {
public:
    enum class Scope {
        Progress,  // part of a player's game: a new game resets it too
        Process,   // belongs to this run only: clocks, settings, stand-ins, counters, handles
    };
    using Fn = std::function<void()>;

    // Lists `name` with its reset, last in the order; resets run in that order. Adding a name
    // already listed changes nothing, so registration may run any number of times. A progress
    // entry may bring `newGame`, run instead of `reset` when a new game starts, where starting over
    // differs from a fresh process (it keeps its listeners, it saves the fresh values).
    static void Add(const std::string& name, Fn reset, Scope scope, Fn newGame = {});
    // Wiring, not state: `connect` fills hooks that resets may empty. It runs now, and again after
    // every ResetAll, so a reset never leaves a hook empty whatever the order of registration.
    static void AddWiring(const std::string& name, Fn connect);

    // Every entry's reset in order, then every wiring again.
    static void ResetAll();
    // The progress entries only, in order, each by its new-game reset.
    static void ResetProgress();

    // Names of the entries, in order (wirings excluded).
    static std::vector<std::string> Names();
    static std::vector<std::string> Names(Scope scope);
};

}  // namespace platform

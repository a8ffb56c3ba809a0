// What the benchmarks share: a fresh game's process state, the median of a run's samples, and
// the new player's guided path up to the camp's Build.
#pragma once
#include <algorithm>
#include <vector>

#include "app/GameRegistry.h"
#include "platform/PlayerPrefs.h"
#include "platform/ProcessState.h"

// The state a new game starts from: an empty save, the game's own state and components.
inline void FreshGameState() {
    platform::PlayerPrefs::DeleteAll();
    RegisterGameState();
    platform::ProcessState::ResetAll();
    RegisterGameComponents();
}

// The middle sample (the upper one of an even count); 0 for none.
inline double Median(std::vector<double> v) {
    if (v.empty()) return 0;
    std::nth_element(v.begin(), v.begin() + long(v.size() / 2), v.end());
    return v[v.size() / 2];
}

// A new game's guided path, as the main tutorial session plays it, up to the tap the guide asks
// for on the bottom bar's Build (the consent already given, as by a player in an earlier run).
inline constexpr const char* GuidedPathToTheBarsBuild =
    "set-pref int PrivacyPolicyApplyWindow.Appear 1\n"
    "frames 5\ntap Canvas/MainMenu/Play\nframes 73\ntap Canvas/Skip\nframes 20\n"
    "tap-text \"\u25b6\"\nframes 10\ntap Canvas/BottomBar/Storage\nframes 20\n"
    "tap Canvas/StorageWindow/Card/Close\nframes 20\n";

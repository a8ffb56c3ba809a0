// AudioSynth: makes the game's sounds from oscillators, noise and envelopes: UI taps, match-3
// effects, rewards, camp work and two short looping music beds. The same name always yields the
// same samples (it has its own noise generator and never draws from the game's Random), so
// sounds cannot shift a seeded run.
#pragma once
#include <atomic>
#include <memory>
#include <string>
#include <vector>

#include "platform/audio/AudioClip.h"

namespace platform {

class AudioSynth {
public:
    // A freshly made clip, or nullptr for a name the synth does not know. A maker on another
    // thread may be told to give up through `cancel`; it then returns nullptr soon after.
    static std::shared_ptr<const AudioClip> Make(const std::string& name, const std::atomic<bool>* cancel = nullptr);
    // The clip's length without its sound, for a game that has no device to play it on.
    static std::shared_ptr<const AudioClip> Measure(const std::string& name);
    static bool Has(const std::string& name);
    // Every name Make() knows, sounds first, then the music beds.
    static const std::vector<std::string>& Names();
    static bool IsMusic(const std::string& name);
};

}  // namespace platform

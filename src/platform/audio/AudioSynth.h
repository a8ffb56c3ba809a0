// AudioSynth: makes the game's sounds from oscillators, noise and envelopes: UI taps, match-3
// effects, rewards, camp work and two short looping music beds. The same name always yields the
// same samples (it has its own noise generator and never draws from the game's Random), so
// sounds cannot shift a seeded run.
#pragma once
#include <memory>
#include <string>
#include <vector>

#include "platform/audio/AudioClip.h"

namespace platform {

class AudioSynth {
public:
    // A freshly made clip, or nullptr for a name the synth does not know.
    static std::shared_ptr<const AudioClip> Make(const std::string& name);
    // Every name Make() knows, sounds first, then the music beds.
    static const std::vector<std::string>& Names();
    static bool IsMusic(const std::string& name);
};

}  // namespace platform

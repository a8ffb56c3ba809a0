// AudioMixer: sums the playing voices into the device's buffer. The game makes every sound
// itself as 16-bit mono at the clip rate, so mixing is a sum of scaled samples with a clamp, and
// the device is opened in exactly that format. It never blocks or allocates while mixing:
// it runs on the audio device's thread, and the caller holds the device's lock around every
// other call.
#pragma once
#include <array>
#include <cstdint>
#include <memory>

#include "platform/audio/AudioClip.h"

namespace platform {

class AudioMixer {
public:
    // Enough voices for a cascade of matches over the music bed.
    static constexpr int Channels = 32;

    // Starts a clip on a free channel at gain 0..1; -1 when every channel is busy (the sound is
    // dropped, as a phone's mixer would do).
    int Play(std::shared_ptr<const AudioClip> clip, float gain, bool loop);
    // A one-shot's channel frees itself once its last sample is mixed; a loop runs until stopped.
    bool Playing(int channel) const;
    void SetGain(int channel, float gain);
    void Stop(int channel);
    void StopAll();

    // Fills `out` with the sum of every playing voice, clamped to 16 bits; silence when none plays.
    void Mix(int16_t* out, int samples);

private:
    struct Voice {
        std::shared_ptr<const AudioClip> clip;
        size_t position = 0;
        int32_t gain = 0;  // 1.0 is GainOne
        bool loop = false;
    };
    static constexpr int32_t GainOne = 1 << 14;
    static constexpr int MixBlock = 256;
    static int32_t FixedGain(float gain);
    bool Valid(int channel) const { return channel >= 0 && channel < Channels; }

    std::array<Voice, Channels> voices_{};
};

}  // namespace platform

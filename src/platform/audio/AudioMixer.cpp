/*
 * Sums voices held in a fixed table of channels, where a slot is free exactly when its clip is
 * null. Play fills the first free slot and returns its index for the other calls; Mix advances
 * each voice and empties the slot of a finished one-shot, so an old index may later name another
 * sound.
 */
#include "platform/audio/AudioMixer.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <vector>

namespace platform {

int32_t AudioMixer::FixedGain(float gain) {
    return static_cast<int32_t>(std::lround(std::clamp(gain, 0.0f, 1.0f) * GainOne));
}

int AudioMixer::Play(std::shared_ptr<const AudioClip> clip, float gain, bool loop) {
    // A length-only clip has no samples; looping one would make Mix read past an empty vector.
    if (!clip || clip->Samples().empty()) return -1;
    for (int c = 0; c < Channels; ++c) {
        if (voices_[c].clip) continue;
        voices_[c] = Voice{std::move(clip), 0, FixedGain(gain), loop};
        return c;
    }
    return -1;
}

bool AudioMixer::Playing(int channel) const { return Valid(channel) && voices_[channel].clip != nullptr; }

void AudioMixer::SetGain(int channel, float gain) {
    if (Playing(channel)) voices_[channel].gain = FixedGain(gain);
}

void AudioMixer::Stop(int channel) {
    if (Valid(channel)) voices_[channel] = Voice{};
}

void AudioMixer::StopAll() { voices_.fill(Voice{}); }

void AudioMixer::Mix(int16_t* out, int samples) {
    // Sums go through 32 bits per sample: 32 voices at full scale stay far below its range.
    std::array<int32_t, MixBlock> sum;
    for (int done = 0; done < samples; done += MixBlock) {
        int n = std::min(MixBlock, samples - done);
        std::fill(sum.begin(), sum.begin() + n, 0);
        for (Voice& v : voices_) {
            if (!v.clip) continue;
            const std::vector<int16_t>& pcm = v.clip->Samples();
            for (int i = 0; i < n; ++i) {
                if (v.position == pcm.size()) {
                    if (!v.loop) break;
                    v.position = 0;  // the music beds are made to meet their own start without a click
                }
                // The product fits 32 bits: 32767 * 16384 is about 537 million. A gain of 0.5 is
                // stored as 8192, halving the sample.
                sum[i] += (int32_t(pcm[v.position++]) * v.gain) / GainOne;
            }
            // A 300-sample one-shot gives 256 samples to one block and 44 to the next, then frees
            // its channel here.
            if (!v.loop && v.position == pcm.size()) v = Voice{};
        }
        for (int i = 0; i < n; ++i)
            out[done + i] = static_cast<int16_t>(std::clamp<int32_t>(sum[i], INT16_MIN, INT16_MAX));
    }
}

}  // namespace platform

// AudioClip: a named sound as 16-bit mono PCM at 44.1 kHz, made by AudioSynth (the game ships no
// sound files). A clip is immutable once made and shared by every source that plays it.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace platform {

class AudioClip {
public:
    static constexpr int SampleRate = 44100;

    AudioClip(std::string name, std::vector<int16_t> samples, bool loopable)
        : name_(std::move(name)), samples_(std::move(samples)), length_(samples_.size()), loopable_(loopable) {}
    // A clip known by its length only (no device to play it): it has no samples.
    AudioClip(std::string name, size_t length, bool loopable)
        : name_(std::move(name)), length_(length), loopable_(loopable) {}

    const std::string& Name() const { return name_; }
    const std::vector<int16_t>& Samples() const { return samples_; }
    double Duration() const { return static_cast<double>(length_) / SampleRate; }
    // Made to repeat without a click at the seam (the music beds).
    bool Loopable() const { return loopable_; }
    // The clip as a complete RIFF/WAVE file in memory, for decoders that want one.
    std::vector<uint8_t> ToWav() const;

private:
    std::string name_;
    std::vector<int16_t> samples_;
    size_t length_;
    bool loopable_;
};

}  // namespace platform

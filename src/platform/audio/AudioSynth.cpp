#include "platform/audio/AudioSynth.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstdint>
#include <functional>
#include <map>

namespace platform {
namespace {
constexpr double Pi = 3.14159265358979323846;
constexpr double Rate = AudioClip::SampleRate;
// Peak level after normalising: loud enough to hear, with headroom for the mixer.
constexpr double PeakLevel = 0.8;

// Set while a clip is measured rather than made (its length is fixed before any sample is
// written), or while a maker on another thread has been told to give up: the voices then
// write nothing.
thread_local bool t_measuring = false;
thread_local const std::atomic<bool>* t_cancel = nullptr;
bool Silent() { return t_measuring || (t_cancel && t_cancel->load(std::memory_order_relaxed)); }

// A sound's samples while it is made. One measured, or made for a maker already told to give up,
// keeps its length alone: a music bed is megabytes of samples nobody would write.
class Buffer {
public:
    explicit Buffer(size_t samples) : size_(samples) {
        if (!Silent()) data_.assign(samples, 0.0);
    }
    size_t size() const { return size_; }
    // Only for a buffer that holds its samples (the voices write nothing while Silent()).
    double& operator[](size_t i) { return data_[i]; }
    std::vector<double>::const_iterator begin() const { return data_.begin(); }
    std::vector<double>::const_iterator end() const { return data_.end(); }
    bool Holds() const { return data_.size() == size_; }

private:
    size_t size_;
    std::vector<double> data_;
};

// A fixed-seed generator, so that noise is part of a sound's identity.
class Noise {
public:
    explicit Noise(uint32_t seed) : s_(seed) {}
    double Next() {
        s_ = s_ * 1664525u + 1013904223u;
        return static_cast<double>(s_ >> 8) / static_cast<double>(1u << 24) * 2.0 - 1.0;
    }

private:
    uint32_t s_;
};

size_t Samples(double seconds) { return static_cast<size_t>(seconds * Rate); }

double Note(int semitonesFromA4) { return 440.0 * std::pow(2.0, semitonesFromA4 / 12.0); }

// Attack then exponential decay; `decay` is the time to fall to about a third.
double Pluck(double t, double attack, double decay) {
    if (t < 0) return 0;
    if (t < attack) return t / attack;
    return std::exp(-(t - attack) / decay);
}

// A tone with a sweeping frequency; the phase is integrated so the sweep stays smooth.
void Sweep(Buffer& b, double start, double length, double f0, double f1, double gain,
           const std::function<double(double)>& wave, double attack, double decay) {
    if (Silent()) return;
    size_t s0 = Samples(start), n = Samples(length);
    double phase = 0;
    for (size_t i = 0; i < n && s0 + i < b.size(); ++i) {
        double t = i / Rate;
        double f = f0 == f1 ? f0 : f0 * std::pow(f1 / f0, t / length);
        phase += 2 * Pi * f / Rate;
        b[s0 + i] += gain * wave(phase) * Pluck(t, attack, decay);
    }
}

double Sine(double p) { return std::sin(p); }
// The same wave as 2/pi * asin(sin(p)), without two transcendental calls per sample: the
// music beds are made at start and this is their inner loop.
double Triangle(double p) {
    double u = p / (2 * Pi) + 0.25;
    u -= std::floor(u);
    return 1.0 - 4.0 * std::fabs(u - 0.5);
}
double SoftSquare(double p) { return std::tanh(3.0 * std::sin(p)); }
double Saw(double p) {
    double x = std::fmod(p / (2 * Pi), 1.0);
    return 2.0 * x - 1.0;
}

// Karplus-Strong string: bright at the start, mellowing as it rings.
void String(Buffer& b, double start, double length, double freq, double gain, uint32_t seed) {
    if (Silent()) return;
    Noise noise(seed);
    size_t period = std::max<size_t>(2, static_cast<size_t>(Rate / freq));
    std::vector<double> ring(period);
    for (auto& v : ring) v = noise.Next();
    size_t s0 = Samples(start), n = Samples(length);
    for (size_t i = 0; i < n && s0 + i < b.size(); ++i) {
        size_t k = i % period;
        double out = ring[k];
        ring[k] = 0.5 * (ring[k] + ring[(k + 1) % period]) * 0.996;
        double fadeOut = std::min(1.0, (n - i) / (0.02 * Rate));
        b[s0 + i] += gain * out * fadeOut;
    }
}

// Noise through a one-pole low-pass whose cutoff moves from c0 to c1 (0..1 of full band).
void NoiseBand(Buffer& b, double start, double length, double c0, double c1, double gain, double attack, double decay,
               uint32_t seed) {
    if (Silent()) return;
    Noise noise(seed);
    size_t s0 = Samples(start), n = Samples(length);
    double y = 0;
    for (size_t i = 0; i < n && s0 + i < b.size(); ++i) {
        double t = i / Rate;
        double c = c0 + (c1 - c0) * (t / length);
        y += c * (noise.Next() - y);
        b[s0 + i] += gain * y * Pluck(t, attack, decay);
    }
}

// A soft chord pad that swells in and out inside its own span, so a loop has no seam.
void Pad(Buffer& b, double start, double length, const std::vector<int>& notes, double gain) {
    if (Silent()) return;
    size_t s0 = Samples(start), n = Samples(length);
    std::vector<double> freqs;
    for (int note : notes) freqs.push_back(Note(note));
    for (size_t i = 0; i < n && s0 + i < b.size(); ++i) {
        double t = i / Rate;
        double env = std::sin(Pi * t / length);
        double v = 0;
        for (double f : freqs) v += Triangle(2 * Pi * f * t) + 0.3 * Sine(4 * Pi * f * t);
        b[s0 + i] += gain * env * env * v / notes.size();
    }
}

std::vector<int16_t> Finish(Buffer& b) {
    double peak = 0;
    for (double v : b) peak = std::max(peak, std::fabs(v));
    double scale = peak > 0 ? PeakLevel / peak : 0;
    // A few milliseconds of fade at both ends keep the start and stop from clicking.
    size_t edge = std::min(b.size() / 2, Samples(0.003));
    std::vector<int16_t> out(b.size());
    for (size_t i = 0; i < b.size(); ++i) {
        double g = 1.0;
        if (i < edge) g = static_cast<double>(i) / edge;
        if (b.size() - i <= edge) g = std::min(g, static_cast<double>(b.size() - i - 1) / edge);
        out[i] = static_cast<int16_t>(std::lround(std::clamp(b[i] * scale * g, -1.0, 1.0) * 32767.0));
    }
    return out;
}

Buffer MakeClick() {
    Buffer b(Samples(0.06));
    Sweep(b, 0, 0.06, 1800, 900, 1.0, Sine, 0.001, 0.012);
    NoiseBand(b, 0, 0.01, 0.6, 0.3, 0.3, 0.0005, 0.003, 11);
    return b;
}

Buffer MakeMatch() {
    Buffer b(Samples(0.4));
    String(b, 0, 0.4, Note(7), 0.8, 21);    // E5
    String(b, 0, 0.4, Note(19), 0.35, 22);  // E6 sparkle
    Sweep(b, 0, 0.25, Note(31), Note(31), 0.15, Sine, 0.002, 0.05);
    return b;
}

Buffer MakeSwap() {
    Buffer b(Samples(0.16));
    Sweep(b, 0, 0.16, 320, 640, 0.8, Triangle, 0.005, 0.06);
    NoiseBand(b, 0, 0.12, 0.05, 0.25, 0.25, 0.02, 0.05, 31);
    return b;
}

Buffer MakeSpecial() {
    Buffer b(Samples(0.55));
    NoiseBand(b, 0, 0.55, 0.02, 0.5, 1.0, 0.15, 0.2, 41);            // whoosh
    Sweep(b, 0.05, 0.45, 1600, 250, 0.35, SoftSquare, 0.003, 0.18);  // zap
    return b;
}

Buffer MakeBomb() {
    Buffer b(Samples(0.9));
    Sweep(b, 0, 0.9, 120, 38, 1.0, Sine, 0.003, 0.25);      // thump
    NoiseBand(b, 0, 0.7, 0.3, 0.02, 0.7, 0.002, 0.15, 51);  // debris
    return b;
}

Buffer MakeCoin() {
    Buffer b(Samples(0.4));
    Sweep(b, 0, 0.09, 988, 988, 0.6, SoftSquare, 0.002, 0.05);      // B5
    Sweep(b, 0.07, 0.33, 1319, 1319, 0.6, SoftSquare, 0.002, 0.1);  // E6
    return b;
}

Buffer MakeHurt() {
    Buffer b(Samples(0.35));
    size_t n = Silent() ? 0 : b.size();
    double phase = 0;
    for (size_t i = 0; i < n; ++i) {
        double t = i / Rate;
        double f = 400 * std::pow(150.0 / 400.0, t / 0.35) * (1 + 0.05 * std::sin(2 * Pi * 18 * t));
        phase += 2 * Pi * f / Rate;
        b[i] += 0.7 * Saw(phase) * Pluck(t, 0.005, 0.12);
    }
    NoiseBand(b, 0, 0.08, 0.4, 0.1, 0.3, 0.001, 0.02, 61);
    return b;
}

Buffer MakeWin() {
    Buffer b(Samples(1.0));
    const int arpeggio[] = {3, 7, 10, 15};  // C5 E5 G5 C6
    for (int i = 0; i < 4; ++i) {
        double start = 0.12 * i;
        double len = i == 3 ? 1.0 - start : 0.3;
        Sweep(b, start, len, Note(arpeggio[i]), Note(arpeggio[i]), 0.6, Triangle, 0.004, i == 3 ? 0.3 : 0.1);
        String(b, start, std::min(len, 0.4), Note(arpeggio[i] + 12), 0.2, 70 + i);
    }
    return b;
}

Buffer MakeLose() {
    Buffer b(Samples(1.3));
    const int steps[] = {-2, -3, -4, -5};  // G4 F#4 F4 E4
    for (int i = 0; i < 4; ++i) {
        double start = 0.28 * i;
        Sweep(b, start, i == 3 ? 1.3 - start : 0.3, Note(steps[i]), Note(steps[i]) * (i == 3 ? 0.97 : 1.0), 0.7,
              Triangle, 0.01, i == 3 ? 0.35 : 0.15);
    }
    return b;
}

Buffer MakeCraft() {
    Buffer b(Samples(0.65));
    for (int hit = 0; hit < 3; ++hit) {
        double start = 0.2 * hit;
        // A struck plate rings at partials that are not harmonic: that is what makes it metal.
        for (double f : {820.0, 1270.0, 2130.0, 3300.0}) Sweep(b, start, 0.18, f, f * 0.99, 0.25, Sine, 0.0005, 0.04);
        NoiseBand(b, start, 0.03, 0.8, 0.3, 0.5, 0.0005, 0.006, 80 + hit);
    }
    return b;
}

// Four bars of slow chords under a pentatonic tune (C major pentatonic) for the camp.
Buffer MakeMusicCamp() {
    constexpr double Beat = 0.5;
    Buffer b(Samples(16 * Beat));
    const std::vector<std::vector<int>> chords = {
        {-9, -5, -2}, {-12, -9, -5}, {-16, -12, -9}, {-14, -10, -7}};  // C Am F G
    for (int bar = 0; bar < 4; ++bar) Pad(b, bar * 4 * Beat, 4 * Beat, chords[bar], 0.5);
    const int tune[] = {3, 5, 7, 10, 7, 5, 3, 0, 0, 3, 5, 3, 7, 5, 3, -2};  // C D E G E D C A ...
    for (int i = 0; i < 16; ++i) String(b, i * Beat, Beat * 0.95, Note(tune[i]), 0.35, 100 + i);
    return b;
}

// A brisker bed for the expeditions: a walking bass and an A minor pentatonic arpeggio.
Buffer MakeMusicLevel() {
    constexpr double Step = 0.25;
    Buffer b(Samples(32 * Step));
    const int bass[] = {-24, -24, -17, -19, -24, -24, -21, -19};
    for (int i = 0; i < 8; ++i)
        Sweep(b, i * 4 * Step, 4 * Step * 0.95, Note(bass[i]), Note(bass[i]), 0.5, Triangle, 0.01, 0.35);
    const int scale[] = {0, 3, 5, 7, 10, 12};  // A C D E G A
    Noise pick(7);
    for (int i = 0; i < 32; ++i) {
        int note = scale[static_cast<int>((pick.Next() + 1) * 0.5 * 5.99)];
        String(b, i * Step, Step * 0.9, Note(note), i % 4 == 0 ? 0.35 : 0.22, 200 + i);
    }
    for (int i = 0; i < 32; i += 2) NoiseBand(b, i * Step, 0.05, 0.7, 0.5, 0.12, 0.001, 0.01, 300 + i);  // hat
    return b;
}

// The start screen and the comics: a slow, open bed in F with a falling tune, like a quiet shore.
Buffer MakeMusicTitle() {
    constexpr double Beat = 0.6;
    Buffer b(Samples(16 * Beat));
    const std::vector<std::vector<int>> chords = {
        {-16, -12, -9}, {-14, -10, -7}, {-9, -5, -2}, {-11, -7, -4}};  // F G C Bb
    for (int bar = 0; bar < 4; ++bar) Pad(b, bar * 4 * Beat, 4 * Beat, chords[bar], 0.55);
    const int tune[] = {8, 7, 5, 3, 5, 3, 0, -2, 0, 3, 5, 7, 5, 3, 0, 0};
    for (int i = 0; i < 16; ++i)
        if (i % 4 != 3) String(b, i * Beat, Beat * 1.6, Note(tune[i]), 0.3, 400 + i);
    return b;
}

// The world map and the beach: a light travelling bed, plucked fifths over a steady pulse.
Buffer MakeMusicMap() {
    constexpr double Step = 0.3;
    Buffer b(Samples(32 * Step));
    const int bass[] = {-24, -19, -21, -17};
    for (int i = 0; i < 4; ++i)
        Sweep(b, i * 8 * Step, 8 * Step * 0.95, Note(bass[i]), Note(bass[i]), 0.45, Triangle, 0.02, 0.5);
    const int line[] = {0, 7, 12, 7, 3, 7, 10, 7};
    for (int i = 0; i < 32; ++i)
        String(b, i * Step, Step * 0.9, Note(line[i % 8] - (i / 16) * 2), i % 8 == 0 ? 0.3 : 0.2, 500 + i);
    return b;
}

// Surf on the beach, one wave a loop (a sound stays within two seconds): a swell of low noise
// that washes out brighter.
Buffer MakeSea() {
    constexpr double Wave = 1.95;
    Buffer b(Samples(Wave));
    NoiseBand(b, 0, Wave, 0.01, 0.06, 0.5, 0.8, 0.6, 900);
    NoiseBand(b, 0.6, Wave - 0.6, 0.08, 0.02, 0.2, 0.25, 0.4, 910);  // the wash
    return b;
}

struct Recipe {
    Buffer (*make)();
    bool music;
};

const std::map<std::string, Recipe>& Recipes() {
    static const std::map<std::string, Recipe> r = {{"click", {MakeClick, false}},
                                                    {"match", {MakeMatch, false}},
                                                    {"swap", {MakeSwap, false}},
                                                    {"special", {MakeSpecial, false}},
                                                    {"bomb", {MakeBomb, false}},
                                                    {"coin", {MakeCoin, false}},
                                                    {"hurt", {MakeHurt, false}},
                                                    {"win", {MakeWin, false}},
                                                    {"lose", {MakeLose, false}},
                                                    {"craft", {MakeCraft, false}},
                                                    {"sea", {MakeSea, false}},
                                                    {"music_camp", {MakeMusicCamp, true}},
                                                    {"music_level", {MakeMusicLevel, true}},
                                                    {"music_title", {MakeMusicTitle, true}},
                                                    {"music_map", {MakeMusicMap, true}}};
    return r;
}
}  // namespace

std::shared_ptr<const AudioClip> AudioSynth::Make(const std::string& name, const std::atomic<bool>* cancel) {
    auto it = Recipes().find(name);
    if (it == Recipes().end()) return nullptr;
    t_cancel = cancel;
    Buffer b = it->second.make();
    t_cancel = nullptr;
    if ((cancel && cancel->load()) || !b.Holds()) return nullptr;
    return std::make_shared<AudioClip>(name, Finish(b), it->second.music);
}

std::shared_ptr<const AudioClip> AudioSynth::Measure(const std::string& name) {
    auto it = Recipes().find(name);
    if (it == Recipes().end()) return nullptr;
    t_measuring = true;
    size_t samples = it->second.make().size();
    t_measuring = false;
    return std::make_shared<AudioClip>(name, samples, it->second.music);
}

bool AudioSynth::Has(const std::string& name) { return Recipes().count(name) != 0; }

const std::vector<std::string>& AudioSynth::Names() {
    static const std::vector<std::string> names = [] {
        std::vector<std::string> sounds, music;
        for (auto& [name, r] : Recipes()) (r.music ? music : sounds).push_back(name);
        sounds.insert(sounds.end(), music.begin(), music.end());
        return sounds;
    }();
    return names;
}

bool AudioSynth::IsMusic(const std::string& name) {
    auto it = Recipes().find(name);
    return it != Recipes().end() && it->second.music;
}

}  // namespace platform

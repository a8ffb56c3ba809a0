#include "platform/audio/Audio.h"

#include <SDL.h>

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <cstring>
#include <deque>
#include <map>
#include <mutex>
#include <set>
#include <thread>

#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/audio/AudioMixer.h"
#include "platform/audio/AudioSynth.h"

namespace platform {
namespace {
// About 23 ms a buffer: short enough for a tap to be heard at once, long enough not to starve.
constexpr int DeviceBufferSamples = 1024;
// The played list is for tests and scripts; a long session keeps only its latest starts.
constexpr size_t MaxPlayedRecords = 4096;

struct Voice {
    std::string name;
    std::shared_ptr<const AudioClip> clip;  // null while its sound is being made
    AudioCategory category;
    double start;
    float volume;
    bool loop;
    int channel;  // -1 when no device plays it
};

struct AudioState {
    SDL_AudioDeviceID device = 0;
    bool mutedSound = false, mutedMusic = false;
    std::map<std::string, std::shared_ptr<const AudioClip>> clips;
    AudioMixer mixer;
    std::map<uint64_t, Voice> voices;
    uint64_t nextVoice = 1;
    std::vector<PlayedClip> played;
    bool prewarmed = false;
    // The open device plays to someone (SDL's dummy and disk drivers, whose output nobody hears,
    // get none).
    bool audible = false;
};

AudioState& S() {
    static AudioState s;
    return s;
}

// Sounds are made only for a device someone hears; otherwise a voice keeps time by its clip's
// length alone.
bool Heard() { return S().device && S().audible; }

// Makes sounds on its own thread, so that a scene's music never holds up its first frame.
// Started by the first sound asked for; a quit tells the sound being made to give up.
class SynthThread {
public:
    ~SynthThread() { Stop(); }
    // Queues a sound; `first` puts it before those waiting (a voice waits for it).
    void Request(const std::string& name, bool first) {
        std::lock_guard lock(mutex_);
        if (asked_.count(name)) return;
        asked_.insert(name);
        first ? queue_.push_front(name) : queue_.push_back(name);
        if (!thread_.joinable()) {
            cancel_ = false;
            thread_ = std::thread([this] { Run(); });
        }
        wake_.notify_one();
    }
    bool Asked(const std::string& name) {
        std::lock_guard lock(mutex_);
        return asked_.count(name) != 0;
    }
    // Sounds finished since the last call.
    std::map<std::string, std::shared_ptr<const AudioClip>> TakeMade() {
        std::lock_guard lock(mutex_);
        return std::exchange(made_, {});
    }
    void Stop() {
        {
            std::lock_guard lock(mutex_);
            cancel_ = true;
            queue_.clear();
            asked_.clear();
            made_.clear();
        }
        wake_.notify_one();
        if (thread_.joinable()) thread_.join();
    }

private:
    void Run() {
        std::unique_lock lock(mutex_);
        for (;;) {
            wake_.wait(lock, [this] { return cancel_ || !queue_.empty(); });
            if (cancel_) return;
            std::string name = queue_.front();
            queue_.pop_front();
            lock.unlock();
            auto clip = AudioSynth::Make(name, &cancel_);
            lock.lock();
            if (clip) made_[name] = std::move(clip);
        }
    }

    std::mutex mutex_;
    std::condition_variable wake_;
    std::deque<std::string> queue_;
    std::set<std::string> asked_;
    std::map<std::string, std::shared_ptr<const AudioClip>> made_;
    std::atomic<bool> cancel_ = false;
    std::thread thread_;
};

SynthThread& Synth() {
    static SynthThread t;
    return t;
}

// Sounds the synth thread finished, into the shared table.
void CollectMade() {
    for (auto& [name, clip] : Synth().TakeMade()) S().clips.emplace(name, std::move(clip));
}

// The mixer is shared with the device's thread: every change to it happens under this lock.
class DeviceLock {
public:
    DeviceLock() : device_(S().device) {
        if (device_) SDL_LockAudioDevice(device_);
    }
    ~DeviceLock() {
        if (device_) SDL_UnlockAudioDevice(device_);
    }
    DeviceLock(const DeviceLock&) = delete;
    DeviceLock& operator=(const DeviceLock&) = delete;

private:
    SDL_AudioDeviceID device_;
};

void FillDevice(void*, Uint8* stream, int bytes) {
    S().mixer.Mix(reinterpret_cast<int16_t*>(stream), bytes / int(sizeof(int16_t)));
}

double Now() {
    Engine* e = Engine::TryGet();
    return e ? e->realtime : 0.0;
}

bool MutedNow(AudioCategory c) { return c == AudioCategory::Music ? S().mutedMusic : S().mutedSound; }

float Gain(const Voice& v) { return MutedNow(v.category) ? 0.0f : std::clamp(v.volume, 0.0f, 1.0f); }

bool Live(const Voice& v, double now) {
    if (!v.clip) return true;  // it starts when its sound is made
    if (v.channel >= 0) {
        DeviceLock lock;
        return S().mixer.Playing(v.channel);
    }
    return v.loop || now < v.start + v.clip->Duration();
}

void Forget(uint64_t id) {
    AudioState& s = S();
    auto it = s.voices.find(id);
    if (it == s.voices.end()) return;
    if (it->second.channel >= 0) {
        DeviceLock lock;
        s.mixer.Stop(it->second.channel);
    }
    s.voices.erase(it);
}

// Voices that ended free their slot, so the table never grows with a long session.
void Sweep() {
    double now = Now();
    std::erase_if(S().voices, [now](const auto& kv) { return !Live(kv.second, now); });
}
}  // namespace

bool Audio::Init(bool device) {
    AudioState& s = S();
    if (!device || s.device) return s.device != 0;
    // Opened apart from the window, after its first frame is up: finding a sound server takes
    // a while and the player should not wait on it to see the game.
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        Log::Warning(std::string("Audio: no sound system, sounds stay silent: ") + SDL_GetError());
        return false;
    }
    // The dummy and disk drivers play to no one: no device is opened for them (its thread would
    // only wake to mix silence, and a quit would wait for it), and nothing is made.
    const char* driver = SDL_GetCurrentAudioDriver();
    if (driver && (std::strcmp(driver, "dummy") == 0 || std::strcmp(driver, "disk") == 0)) {
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    }
    s.audible = true;
    SDL_AudioSpec want{};
    want.freq = AudioClip::SampleRate;
    want.format = AUDIO_S16SYS;
    want.channels = 1;
    want.samples = DeviceBufferSamples;
    want.callback = FillDevice;
    // No changes allowed: SDL converts our mono 16-bit stream to whatever the device wants.
    SDL_AudioSpec have{};
    s.device = SDL_OpenAudioDevice(nullptr, 0, &want, &have, 0);
    if (!s.device) {
        Log::Warning(std::string("Audio: no device, sounds stay silent: ") + SDL_GetError());
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        s.audible = false;
        return false;
    }
    SDL_PauseAudioDevice(s.device, 0);
    Prewarm();
    return true;
}

void Audio::Shutdown() {
    AudioState& s = S();
    Synth().Stop();
    StopAll();
    if (!s.device) return;
    SDL_CloseAudioDevice(s.device);
    s.device = 0;
    s.audible = false;
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

bool Audio::DeviceOpen() { return S().device != 0; }

void Audio::Prewarm() {
    AudioState& s = S();
    if (!Heard() || s.prewarmed) return;
    s.prewarmed = true;
    for (const std::string& name : AudioSynth::Names())
        if (!AudioSynth::IsMusic(name)) Synth().Request(name, false);
}

std::shared_ptr<const AudioClip> Audio::Clip(const std::string& name) {
    AudioState& s = S();
    if (auto it = s.clips.find(name); it != s.clips.end()) return it->second;
    CollectMade();
    if (auto it = s.clips.find(name); it != s.clips.end()) return it->second;
    // Nothing is heard without a device: its clips are lengths only, never made.
    auto clip = Heard() ? AudioSynth::Make(name) : AudioSynth::Measure(name);
    if (!clip) {
        Log::Error("Audio: no clip named \"" + name + "\"");
        return nullptr;
    }
    s.clips[name] = clip;
    return clip;
}

void Audio::Pump() {
    AudioState& s = S();
    if (!Heard()) return;
    bool waiting = false;
    for (auto& [id, v] : s.voices) waiting = waiting || !v.clip;
    if (!waiting) return;
    CollectMade();
    for (auto& [id, v] : s.voices) {
        if (v.clip) continue;
        if (auto it = s.clips.find(v.name); it != s.clips.end()) {
            v.clip = it->second;
            v.start = Now();
            DeviceLock lock;
            v.channel = s.mixer.Play(v.clip, Gain(v), v.loop);
        } else if (!MutedNow(v.category)) {
            // A muted voice keeps time without its sound; the sound is made once it can be heard.
            Synth().Request(v.name, true);
        }
    }
}

uint64_t Audio::Play(const std::string& name, AudioCategory category, float volume, bool loop) {
    AudioState& s = S();
    std::shared_ptr<const AudioClip> clip;
    if (!Heard()) {
        clip = Clip(name);
        if (!clip) return 0;
    } else {
        if (!AudioSynth::Has(name)) {
            Log::Error("Audio: no clip named \"" + name + "\"");
            return 0;
        }
        CollectMade();
        if (auto it = s.clips.find(name); it != s.clips.end()) clip = it->second;
    }
    Sweep();
    Voice v{name, clip, category, Now(), volume, loop, -1};
    if (s.played.size() >= MaxPlayedRecords) s.played.erase(s.played.begin(), s.played.begin() + MaxPlayedRecords / 2);
    s.played.push_back({name, category, v.start, MutedNow(category), loop});
    if (Heard() && clip) {
        DeviceLock lock;
        v.channel = s.mixer.Play(clip, Gain(v), loop);
        if (v.channel < 0) return 0;
    }
    uint64_t id = s.nextVoice++;
    s.voices[id] = v;
    if (Heard() && !clip && !MutedNow(category)) Synth().Request(name, true);
    return id;
}

void Audio::Stop(uint64_t voice) { Forget(voice); }

void Audio::StopAll() {
    AudioState& s = S();
    {
        DeviceLock lock;
        s.mixer.StopAll();
    }
    s.voices.clear();
}

bool Audio::IsPlaying(uint64_t voice) {
    auto it = S().voices.find(voice);
    return it != S().voices.end() && Live(it->second, Now());
}

void Audio::SetVolume(uint64_t voice, float volume) {
    auto it = S().voices.find(voice);
    if (it == S().voices.end()) return;
    it->second.volume = volume;
    if (it->second.channel < 0) return;
    DeviceLock lock;
    S().mixer.SetGain(it->second.channel, Gain(it->second));
}

void Audio::SetMuted(AudioCategory category, bool muted) {
    AudioState& s = S();
    (category == AudioCategory::Music ? s.mutedMusic : s.mutedSound) = muted;
    DeviceLock lock;
    for (auto& [id, v] : s.voices)
        if (v.category == category && v.channel >= 0) s.mixer.SetGain(v.channel, Gain(v));
}

bool Audio::Muted(AudioCategory category) { return MutedNow(category); }

const std::vector<PlayedClip>& Audio::PlayedClips() { return S().played; }
void Audio::ClearPlayedClips() { S().played.clear(); }

void Audio::Reset() {
    AudioState& s = S();
    StopAll();
    s.played.clear();
    s.mutedSound = s.mutedMusic = false;
}

}  // namespace platform

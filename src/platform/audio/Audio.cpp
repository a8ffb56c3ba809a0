#include "platform/audio/Audio.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <future>
#include <map>

#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/audio/AudioSynth.h"

namespace platform {
namespace {
// Enough voices for a cascade of matches over the music bed.
constexpr int MixerChannels = 32;
constexpr int MixerChunkSize = 1024;
// The played list is for tests and scripts; a long session keeps only its latest starts.
constexpr size_t MaxPlayedRecords = 4096;

struct Voice {
    std::shared_ptr<const AudioClip> clip;
    AudioCategory category;
    double start;
    float volume;
    bool loop;
    int channel;  // -1 when no device plays it
};

struct AudioState {
    bool device = false;
    bool mutedSound = false, mutedMusic = false;
    std::map<std::string, std::shared_ptr<const AudioClip>> clips;
    std::map<std::string, Mix_Chunk*> chunks;
    std::map<uint64_t, Voice> voices;
    uint64_t nextVoice = 1;
    std::vector<PlayedClip> played;
    std::future<std::map<std::string, std::shared_ptr<const AudioClip>>> prewarm;
};

AudioState& S() {
    static AudioState s;
    return s;
}

double Now() {
    Engine* e = Engine::TryGet();
    return e ? e->realtime : 0.0;
}

bool MutedNow(AudioCategory c) { return c == AudioCategory::Music ? S().mutedMusic : S().mutedSound; }

int MixVolume(const Voice& v) {
    if (MutedNow(v.category)) return 0;
    return static_cast<int>(std::clamp(v.volume, 0.0f, 1.0f) * MIX_MAX_VOLUME);
}

Mix_Chunk* ChunkFor(const AudioClip& clip) {
    AudioState& s = S();
    if (auto it = s.chunks.find(clip.Name()); it != s.chunks.end()) return it->second;
    std::vector<uint8_t> wav = clip.ToWav();
    // The mixer converts the file to the device's format and keeps its own copy of the samples.
    Mix_Chunk* chunk = Mix_LoadWAV_RW(SDL_RWFromConstMem(wav.data(), static_cast<int>(wav.size())), 1);
    if (!chunk) Log::Error("Audio: cannot load \"" + clip.Name() + "\": " + Mix_GetError());
    s.chunks[clip.Name()] = chunk;
    return chunk;
}

bool Live(const Voice& v, double now) {
    if (v.channel >= 0) return Mix_Playing(v.channel) != 0;
    return v.loop || now < v.start + v.clip->Duration();
}

void Forget(uint64_t id) {
    AudioState& s = S();
    auto it = s.voices.find(id);
    if (it == s.voices.end()) return;
    if (it->second.channel >= 0 && s.device) Mix_HaltChannel(it->second.channel);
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
    if (!device || s.device) return s.device;
    if (Mix_OpenAudio(AudioClip::SampleRate, AUDIO_S16SYS, 2, MixerChunkSize) != 0) {
        Log::Warning(std::string("Audio: no device, sounds stay silent: ") + Mix_GetError());
        return false;
    }
    Mix_AllocateChannels(MixerChannels);
    s.device = true;
    return true;
}

void Audio::Shutdown() {
    AudioState& s = S();
    StopAll();
    if (!s.device) return;
    Mix_HaltChannel(-1);
    for (auto& [name, chunk] : s.chunks)
        if (chunk) Mix_FreeChunk(chunk);
    s.chunks.clear();
    Mix_CloseAudio();
    s.device = false;
}

bool Audio::DeviceOpen() { return S().device; }

void Audio::Prewarm() {
    AudioState& s = S();
    if (s.prewarm.valid() || !s.clips.empty()) return;
    s.prewarm = std::async(std::launch::async, [] {
        std::map<std::string, std::shared_ptr<const AudioClip>> made;
        for (const std::string& name : AudioSynth::Names()) made[name] = AudioSynth::Make(name);
        return made;
    });
}

std::shared_ptr<const AudioClip> Audio::Clip(const std::string& name) {
    AudioState& s = S();
    if (auto it = s.clips.find(name); it != s.clips.end()) return it->second;
    if (s.prewarm.valid()) {
        for (auto& [made, clip] : s.prewarm.get()) s.clips.emplace(made, clip);
        if (auto it = s.clips.find(name); it != s.clips.end()) return it->second;
    }
    auto clip = AudioSynth::Make(name);
    if (!clip) {
        Log::Error("Audio: no clip named \"" + name + "\"");
        return nullptr;
    }
    s.clips[name] = clip;
    return clip;
}

uint64_t Audio::Play(const std::string& name, AudioCategory category, float volume, bool loop) {
    auto clip = Clip(name);
    if (!clip) return 0;
    Sweep();
    AudioState& s = S();
    Voice v{clip, category, Now(), volume, loop, -1};
    if (s.played.size() >= MaxPlayedRecords) s.played.erase(s.played.begin(), s.played.begin() + MaxPlayedRecords / 2);
    s.played.push_back({name, category, v.start, MutedNow(category), loop});
    if (s.device) {
        if (Mix_Chunk* chunk = ChunkFor(*clip)) {
            v.channel = Mix_PlayChannel(-1, chunk, loop ? -1 : 0);
            if (v.channel >= 0) Mix_Volume(v.channel, MixVolume(v));
            // Every channel busy: the sound is dropped, as a phone mixer would do.
            else return 0;
        }
    }
    uint64_t id = s.nextVoice++;
    s.voices[id] = v;
    return id;
}

void Audio::Stop(uint64_t voice) { Forget(voice); }

void Audio::StopAll() {
    AudioState& s = S();
    if (s.device) Mix_HaltChannel(-1);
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
    if (it->second.channel >= 0) Mix_Volume(it->second.channel, MixVolume(it->second));
}

void Audio::SetMuted(AudioCategory category, bool muted) {
    AudioState& s = S();
    (category == AudioCategory::Music ? s.mutedMusic : s.mutedSound) = muted;
    for (auto& [id, v] : s.voices)
        if (v.category == category && v.channel >= 0) Mix_Volume(v.channel, MixVolume(v));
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

/*
 * Turns a component's settings into Audio voices: one main voice, replaced by each Play, and a
 * list of one-shots that may overlap it. Voice id 0 means none. Volume and mute changes are pushed
 * to the voices already started, and Stop ends them all.
 */
#include "platform/audio/AudioSource.h"

#include <algorithm>

#include "platform/Fields.h"
#include "platform/Mathf.h"
#include "platform/audio/AudioSynth.h"

namespace platform {

void AudioSource::Deserialize(const Fields& f) {
    f.Get("clip", clip);
    f.Get("loop", loop);
    f.Get("playOnAwake", playOnAwake);
    f.Get("volume", volume_);
    f.Get("mute", mute_);
    volume_ = Mathf::Clamp01(volume_);
    std::string cat;
    f.Get("category", cat);
    if (cat == "music") category = AudioCategory::Music;
    else if (cat.empty()) category = AudioSynth::IsMusic(clip) ? AudioCategory::Music : AudioCategory::Sound;
    else if (cat != "sound") f.Error("category", "expected \"sound\" or \"music\"");
}

void AudioSource::OnEnable() {
    if (playOnAwake && !clip.empty()) Play();
}

void AudioSource::Play() {
    if (voice_) Audio::Stop(voice_);
    voice_ = clip.empty() ? 0 : Audio::Play(clip, category, Effective(1), loop);
}

void AudioSource::Stop() {
    if (voice_) Audio::Stop(voice_);
    voice_ = 0;
    for (const Shot& s : shots_) Audio::Stop(s.voice);
    shots_.clear();
}

bool AudioSource::isPlaying() const {
    if (voice_ && Audio::IsPlaying(voice_)) return true;
    return std::any_of(shots_.begin(), shots_.end(), [](const Shot& s) { return Audio::IsPlaying(s.voice); });
}

void AudioSource::PlayOneShot(const std::string& clipName, float volumeScale) {
    // Drops finished shots first, so the list does not grow with each effect played.
    std::erase_if(shots_, [](const Shot& s) { return !Audio::IsPlaying(s.voice); });
    if (uint64_t v = Audio::Play(clipName, category, Effective(volumeScale), false)) shots_.push_back({v, volumeScale});
}

void AudioSource::SetVolume(float v) {
    volume_ = Mathf::Clamp01(v);
    if (voice_) Audio::SetVolume(voice_, Effective(1));
    // Each shot keeps its own scale: volume 0.5 with scale 0.6 plays at 0.3.
    for (const Shot& s : shots_) Audio::SetVolume(s.voice, Effective(s.scale));
}

void AudioSource::SetMute(bool on) {
    mute_ = on;
    // Setting the same volume again sends the new effective gain, 0 when muted, to the running
    // voices.
    SetVolume(volume_);
}

}  // namespace platform

// Audio: the game's one mixer. It plays clips on voices, in two categories with their own mute
// switches (the game's sound and music settings), summed by AudioMixer into SDL's audio device
// when one is open. Without a device (headless runs, tests), or with one nobody hears (SDL's
// dummy and disk drivers), nothing is heard and no sound is made, but every voice still "plays"
// for its clip's duration on the engine's real-time clock, and every start is written to
// PlayedClips(). Sounds are made on a thread of their own, never on the frame's.
#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/audio/AudioClip.h"

namespace platform {

enum class AudioCategory { Sound, Music };

struct PlayedClip {
    std::string name;
    AudioCategory category = AudioCategory::Sound;
    double realtime = 0;  // engine real time at the start
    bool muted = false;   // its category was muted, so it was not heard
    bool loop = false;
};

class Audio {
public:
    // Opens the audio device when `device` is true (the desktop game); false, a failure or a
    // driver nobody hears (dummy, disk: no device is opened for it) keeps the silent bookkeeping
    // mode. Returns whether a device is open.
    static bool Init(bool device);
    // Starts making the sound effects on the synth thread, so that the first tap does not wait
    // on one; Init does it for a device that plays to someone. The music beds are left to their
    // first play: together they are five times the effects, and a scene plays one of them.
    // Without a device nothing is made at all.
    static void Prewarm();
    // Once a frame: voices whose sound the synth thread has finished start on the device. A
    // voice started before its sound is made plays from its start when it is; a muted one
    // waits, unmade, until its category is heard again.
    static void Pump();
    // Stops every voice and closes the device.
    static void Shutdown();
    static bool DeviceOpen();

    // The clip of a name, made once and shared; nullptr (and one error line) for an unknown name.
    // Without a device it is the clip's length only, no sound.
    static std::shared_ptr<const AudioClip> Clip(const std::string& name);

    // Starts a voice; 0 when the clip is unknown. Volume is 0..1.
    static uint64_t Play(const std::string& clip, AudioCategory category, float volume, bool loop);
    static void Stop(uint64_t voice);
    static void StopAll();
    static bool IsPlaying(uint64_t voice);
    static void SetVolume(uint64_t voice, float volume);

    // A muted category keeps its voices running silently, so music picks up where it is when
    // switched back on.
    static void SetMuted(AudioCategory category, bool muted);
    static bool Muted(AudioCategory category);

    static const std::vector<PlayedClip>& PlayedClips();
    static void ClearPlayedClips();
    // Back to the start state: no voices, nothing played, nothing muted (tests, progress reset
    // keeps the switches and does not call this).
    static void Reset();
};

}  // namespace platform

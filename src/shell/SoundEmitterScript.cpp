/*
 * Starts the object's audio source, muted if effects are off, then polls it until it stops.
 */
#include "shell/SoundEmitterScript.h"

#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/PlayerPrefs.h"
#include "platform/audio/AudioSource.h"

void SoundEmitterScript::Start() {
    auto* source = GetComponent<platform::AudioSource>();
    if (!source) return;
    bool on = platform::PlayerPrefs::GetInt("SoundButton.Sounds", 1) == 1;
    source->SetMute(!on);
    if (on) source->SetVolume(Volume);
    // A muted sound is played too, so its object goes away through the same end-of-sound test in
    // Update.
    source->Play();
}

void SoundEmitterScript::Update() {
    auto* source = GetComponent<platform::AudioSource>();
    if (source && !source->loop && !source->isPlaying()) platform::Destroy(&gameObject());
}

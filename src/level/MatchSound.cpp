/*
 * Keeps one live sound object through the static instance, which Awake claims and Update releases
 * when playback ends.
 */
#include "level/MatchSound.h"

#include "platform/Engine.h"
#include "platform/Fields.h"
#include "platform/audio/AudioSource.h"

using namespace platform;

Ref<MatchSound> MatchSound::instance;

void MatchSound::Deserialize(const Fields& f) { f.Get("aud", aud); }

void MatchSound::Awake() {
    if (instance && instance.get() != this) {
        DestroyImmediate(&gameObject());
        return;
    }
    instance = this;
    if (!aud) aud = GetComponent<AudioSource>();
}

void MatchSound::Update() {
    // A missing source counts as silent, so such an object goes at its first update.
    if (aud && aud->isPlaying()) return;
    instance = nullptr;
    DestroyImmediate(&gameObject());
}

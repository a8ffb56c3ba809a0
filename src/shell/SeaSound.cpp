/*
 * Decides once, in Start, whether the source on aud plays, which needs both an available event and
 * the sound switch at 1.
 */
#include "shell/SeaSound.h"

#include "platform/Fields.h"
#include "platform/GameObject.h"
#include "platform/PlayerPrefs.h"
#include "platform/audio/AudioSource.h"
#include "world/EventLocationSheduler.h"

void SeaSound::Deserialize(const platform::Fields& f) { f.Get("aud", aud); }

void SeaSound::Start() {
    if (!aud) return;
    auto* source = aud->GetComponent<platform::AudioSource>();
    if (!source) return;
    // A switch that was never stored counts as on.
    if (EventLocationSheduler::EventAvailible && platform::PlayerPrefs::GetInt("SoundButton.Sounds", 1) == 1)
        source->Play();
    else
        source->Stop();
}

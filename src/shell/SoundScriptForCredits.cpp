/*
 * Hands the music over to the credits: the shared music object is silenced if it is found, then
 * this object's own source takes the stored music setting.
 */
#include "shell/SoundScriptForCredits.h"

#include "platform/GameObject.h"
#include "platform/PlayerPrefs.h"
#include "platform/audio/AudioSource.h"
#include "shell/MusicObject.h"

void SoundScriptForCredits::Start() {
    if (platform::GameObject* music = platform::GameObject::FindObject(MusicObject::ObjectName)) {
        if (auto* controller = music->GetComponent<MusicObject>()) controller->SetEnabled(false);
        // Zero volume leaves the mute flags alone, which belong to the music switch.
        for (auto* source : music->GetComponents<platform::AudioSource>()) source->SetVolume(0);
    }
    auto* own = GetComponent<platform::AudioSource>();
    if (!own) return;
    bool on = platform::PlayerPrefs::GetInt(MusicObject::MusicKey, 1) == 1;
    own->SetMute(!on);
    if (on) own->SetVolume(Volume);
}

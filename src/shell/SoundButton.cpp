/*
 * Keeps two stored switches, their button sprites and the mute flags of the audio sources in step.
 * Start applies the stored values to the scene, and Sound and Music each flip one value, store it,
 * then update sprite and mute from the same result. A missing button, image or source is skipped,
 * so the setting is stored even when there is nothing to show or mute.
 */
#include "shell/SoundButton.h"

#include "platform/Fields.h"
#include "platform/GameObject.h"
#include "platform/PlayerPrefs.h"
#include "platform/SceneManager.h"
#include "platform/audio/AudioSource.h"
#include "platform/ui/Image.h"
#include "services/FirebaseSendAnalytics.h"
#include "shell/MusicObject.h"
#include "survivor/PersonResources.h"

using platform::PlayerPrefs;

namespace {

void Show(platform::GameObject* button, const std::string& sprite) {
    if (!button) return;
    if (auto* image = button->GetComponent<platform::Image>()) image->SetSprite(sprite);
}

void MuteEffects(platform::GameObject* sounds, bool muted) {
    if (!sounds) return;
    if (auto* source = sounds->GetComponent<platform::AudioSource>()) source->SetMute(muted);
}

void MuteMusic(bool muted) {
    platform::GameObject* music = platform::GameObject::FindWithTag(MusicObject::Tag);
    if (!music) return;
    auto sources = music->GetComponents<platform::AudioSource>();
    // Touches the first two audio sources at most; the size test covers an object that has fewer.
    for (size_t i = 0; i < sources.size() && i < 2; ++i) sources[i]->SetMute(muted);
}

void Report(bool on) {
    FirebaseSendAnalytics::SendButtonEvent(platform::SceneManager::ActiveSceneName(), on ? "SoundOn" : "SoundOff");
}

}  // namespace

void SoundButton::Deserialize(const platform::Fields& f) {
    f.Get("SoundBtn", SoundBtn);
    f.Get("MusicBtn", MusicBtn);
    f.Get("Sounds", Sounds);
    f.Get("BtnSoundOn", BtnSoundOn);
    f.Get("BtnSoundOff", BtnSoundOff);
    f.Get("BtnMusicOn", BtnMusicOn);
    f.Get("BtnMusicOff", BtnMusicOff);
}

SoundButton::SoundButton() {
    Expose("Sound", &SoundButton::Sound);
    Expose("Music", &SoundButton::Music);
}

void SoundButton::Start() {
    if (PlayerPrefs::GetInt(SoundsKey, 1) == 1) {
        Show(SoundBtn.get(), BtnSoundOn);
        MuteEffects(Sounds.get(), false);
    } else {
        Show(SoundBtn.get(), BtnSoundOff);
        // A stored value other than 1 counts as off and is written back as 0.
        PlayerPrefs::SetInt(SoundsKey, 0);
        MuteEffects(Sounds.get(), true);
    }
    // The music follows its own switch only.
    bool music = PlayerPrefs::GetInt(MusicKey, 1) == 1;
    Show(MusicBtn.get(), music ? BtnMusicOn : BtnMusicOff);
    MuteMusic(!music);
    // A missing key reads as 0, so the first Start grants the crystals. The stored 1 then blocks
    // the gift in later scenes and sessions for as long as the key stays in the save.
    if (PlayerPrefs::GetInt(GiftKey, 0) == 0) {
        PersonResources::AddResource(PersonResources::AvailibleResources::Crystals, GiftCrystals);
        PlayerPrefs::SetInt(GiftKey, 1);
    }
}

void SoundButton::Sound() {
    // The new state comes from the store, not from a member. On a fresh save the default 1 makes
    // this false, so the first tap stores 0 and mutes.
    bool on = PlayerPrefs::GetInt(SoundsKey, 1) != 1;
    PlayerPrefs::SetInt(SoundsKey, on ? 1 : 0);
    Show(SoundBtn.get(), on ? BtnSoundOn : BtnSoundOff);
    MuteEffects(Sounds.get(), !on);
    Report(on);
}

void SoundButton::Music() {
    bool on = PlayerPrefs::GetInt(MusicKey, 1) != 1;
    PlayerPrefs::SetInt(MusicKey, on ? 1 : 0);
    Show(MusicBtn.get(), on ? BtnMusicOn : BtnMusicOff);
    MuteMusic(!on);
    Report(on);
}

/*
 * Plays named clips through the one audio source on its object. Start sets mute and volume from
 * the stored effects switch, and the exposed sound methods pass their clip to Play.
 */
#include "shell/Sounds.h"

#include "platform/Fields.h"
#include "platform/GameObject.h"
#include "platform/PlayerPrefs.h"
#include "platform/audio/AudioSource.h"
#include "survivor/PersonResources.h"

using Kind = PersonResources::AvailibleResources;

void Sounds::Deserialize(const platform::Fields& f) {
    f.Get("click", click);
    f.Get("eat", eat);
    f.Get("drink", drink);
    f.Get("build", build);
}

Sounds::Sounds() {
    Expose("soundClick", &Sounds::soundClick);
    Expose("soundEat", &Sounds::soundEat);
    Expose("soundDrink", &Sounds::soundDrink);
    Expose("soundBuild", &Sounds::soundBuild);
}

void Sounds::Start() {
    auto* source = GetComponent<platform::AudioSource>();
    if (!source) return;
    if (platform::PlayerPrefs::GetInt("SoundButton.Sounds", 1) != 1) {
        source->SetMute(true);
        return;
    }
    source->SetMute(false);
    source->SetVolume(Volume);
}

// Does not read the switch: the mute flag set in Start stays on the source and silences later
// clips.
void Sounds::Play(const std::string& clip) {
    auto* source = GetComponent<platform::AudioSource>();
    if (!source) return;
    // A new sound replaces the one playing.
    source->Stop();
    source->clip = clip;
    source->loop = false;
    source->Play();
}

void Sounds::soundClick() { Play(click); }
void Sounds::soundBuild() { Play(build); }

void Sounds::soundEat() {
    // The stock is read at the moment of the call. If the last unit were taken first, the count
    // would be 0 and the sound would not play.
    if (PersonResources::GetResource(Kind::Food) > 0) Play(eat);
}

void Sounds::soundDrink() {
    if (PersonResources::GetResource(Kind::Water) > 0 && platform::PlayerPrefs::GetInt("tutorialCamp", 0) != OlderCampDrinkStep)
        Play(drink);
}

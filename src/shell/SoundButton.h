// SoundButton: the settings window's two switches, sound effects and music, each stored on the
// device and applied to the players at once, so the stored and the audible states agree. When it
// first starts it also hands out a one-time gift of 10 crystals.
#pragma once
#include <string>

#include "platform/Component.h"
#include "platform/Object.h"

class SoundButton : public platform::Component {
public:
    static constexpr const char* SoundsKey = "SoundButton.Sounds";
    static constexpr const char* MusicKey = "SoundButton.Music";
    static constexpr const char* GiftKey = "Crystals.AddOnStart";
    static constexpr int GiftCrystals = 10;

    platform::Ref<platform::GameObject> SoundBtn;
    platform::Ref<platform::GameObject> MusicBtn;
    platform::Ref<platform::GameObject> Sounds;
    std::string BtnSoundOn, BtnSoundOff, BtnMusicOn, BtnMusicOff;

    void Sound();
    void Music();

    void Deserialize(const platform::Fields& f) override;
    SoundButton();
    void Start() override;
};

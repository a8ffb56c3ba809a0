// AudioSource: a component that plays one clip by name (a music bed, a fire's crackle) and
// one-shot effects over it, in the sound or music category. It plays while its object is active
// and enabled: disabling stops it, enabling starts it again when playOnAwake is set. It never
// outlives its object's voices.
#pragma once
#include <string>
#include <vector>

#include "platform/Component.h"
#include "platform/audio/Audio.h"

namespace platform {

class AudioSource : public Component {
public:
    std::string clip;  // a clip name Audio knows
    AudioCategory category = AudioCategory::Sound;
    bool loop = false;
    bool playOnAwake = true;

    void Play();
    void Stop();  // the clip and every one-shot
    // True while the clip or any one-shot of this source is still sounding.
    bool isPlaying() const;
    void PlayOneShot(const std::string& clipName, float volumeScale = 1.0f);

    float volume() const { return volume_; }
    void SetVolume(float v);
    bool mute() const { return mute_; }
    void SetMute(bool on);

    void Deserialize(const Fields& f) override;
    void OnEnable() override;
    void OnDisable() override { Stop(); }
    void OnDestroy() override { Stop(); }

private:
    float volume_ = 1;
    bool mute_ = false;
    uint64_t voice_ = 0;
    struct Shot {
        uint64_t voice;
        float scale;
    };
    std::vector<Shot> shots_;
    float Effective(float scale) const { return mute_ ? 0.0f : volume_ * scale; }
};

}  // namespace platform

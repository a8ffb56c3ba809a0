// MusicObject: the long-lived music controller. Its object carries two audio sources, the music
// channels; when a scene with an entry in the music list loads, the silent channel takes the
// scene's clip and the two cross-fade toward it, a small step every frame. A scene without an entry
// keeps the music that plays. It never touches the sound switches; they mute its channels.
#pragma once
#include <string>
#include <vector>

#include "platform/Component.h"

namespace platform {
class AudioSource;
}

class MusicObject : public platform::Component {
public:
    static constexpr const char* Tag = "MusicObject";
    static constexpr const char* ObjectName = "Music Object";
    static constexpr const char* MusicKey = "SoundButton.Music";
    static constexpr float FadeStep = 0.02f;
    static constexpr float FullLevel = 0.1f;  // a rising channel stops once it has passed this

    // Numbered as the build numbers the scenes.
    enum class Scenes : int {
        Start = 0, Comics, Home, Bush, Fruit, Airplane, Forest, River, Event, Map, Mountain, Bog, Bay, Glade
    };
    struct MusicOnScenes {
        Scenes scene = Scenes::Start;
        std::string clip;
    };

    static platform::Ref<MusicObject> instanceRef;

    std::vector<MusicOnScenes> MusicList;
    float volume1 = 0;  // level of channel 1
    float volume2 = 0;  // level of channel 0
    bool decrease = true;  // channel 0 rises and channel 1 falls

    static const char* SceneName(Scenes scene);

    // The two channels, or nullptr while the object lacks one.
    platform::AudioSource* Channel(int index) const;
    // Mutes or unmutes both channels (the music switch).
    void MuteMusic(bool muted);

    void Deserialize(const platform::Fields& f) override;
    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    void OnDestroy() override;

    void OnSceneLoaded(const std::string& scene);

    static void Reset();

private:
    std::vector<platform::AudioSource*> sources_;
    uint64_t subscription_ = 0;
    bool sceneSeen_ = false;
};

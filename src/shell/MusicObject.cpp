/*
 * Plays scene music over two audio sources that swap roles. A scene load reaches OnSceneLoaded,
 * which gives the matching clip to a silent channel, starts it and sets decrease to choose the
 * direction of the fade. Update then moves the two levels and writes them to the sources every
 * frame. The numbering is crossed: volume1 drives channel 1 and volume2 drives channel 0. Only the
 * registered copy subscribes to scene loads.
 */
#include "shell/MusicObject.h"

#include <array>

#include "platform/Engine.h"
#include "platform/Fields.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/PlayerPrefs.h"
#include "platform/SceneManager.h"
#include "platform/audio/AudioSource.h"

platform::Ref<MusicObject> MusicObject::instanceRef;

namespace {

// The order must match the Scenes enum, because an index here is cast to a scene and back: "Map"
// is at index 9 in both.
constexpr std::array<const char*, 14> SceneNames{"Start", "Comics", "Home", "Bush", "Fruit", "Airplane", "Forest",
                                                 "River", "Event", "Map", "Mountain", "Bog", "Bay", "Glade"};

}  // namespace

const char* MusicObject::SceneName(Scenes scene) {
    // A negative value becomes a huge unsigned one, so the single bound check covers both ends.
    auto index = static_cast<size_t>(scene);
    return index < SceneNames.size() ? SceneNames[index] : "";
}

void MusicObject::Deserialize(const platform::Fields& f) {
    const nlohmann::json* list = f.Raw("MusicList");
    if (!list) return;
    if (!list->is_array()) {
        f.Error("MusicList", "expected a list of {\"scene\", \"clip\"}");
        return;
    }
    for (const auto& entry : *list) {
        std::string scene = entry.value("scene", "");
        std::string clip = entry.value("clip", "");
        size_t index = 0;
        while (index < SceneNames.size() && scene != SceneNames[index]) ++index;
        // An index equal to the list's size means that no name matched; the bad entry is reported
        // and the rest still load.
        if (index == SceneNames.size() || clip.empty()) {
            f.Error("MusicList", "\"" + scene + "\": no such scene, or no clip");
            continue;
        }
        MusicList.push_back({static_cast<Scenes>(index), clip});
    }
}

void MusicObject::Awake() {
    if (instanceRef && instanceRef != this) {
        platform::Destroy(&gameObject());
        return;
    }
    instanceRef = this;
    platform::DontDestroyOnLoad(&gameObject());
    // The sources must be collected before MuteMusic, which reaches them through Channel.
    sources_ = gameObject().GetComponents<platform::AudioSource>();
    MuteMusic(platform::PlayerPrefs::GetInt(MusicKey, 1) != 1);
}

void MusicObject::Start() {
    // A controller made after its first scene loaded still owes that scene its music.
    if (instanceRef == this && !sceneSeen_) OnSceneLoaded(platform::SceneManager::ActiveSceneName());
}

void MusicObject::OnEnable() {
    // A nonzero subscription_ means already subscribed, so enabling again adds no second callback.
    if (instanceRef != this || subscription_) return;
    subscription_ = platform::SceneManager::AddSceneLoaded([this](const std::string& scene) { OnSceneLoaded(scene); });
}

void MusicObject::OnDisable() {
    if (!subscription_) return;
    platform::SceneManager::RemoveSceneLoaded(subscription_);
    subscription_ = 0;
}

void MusicObject::OnDestroy() {
    // The callback captures this, so it must be gone before the object is; a repeated call does
    // nothing.
    OnDisable();
    if (instanceRef == this) instanceRef = nullptr;
}

platform::AudioSource* MusicObject::Channel(int index) const {
    return index >= 0 && index < static_cast<int>(sources_.size()) ? sources_[static_cast<size_t>(index)] : nullptr;
}

void MusicObject::MuteMusic(bool muted) {
    for (int i = 0; i < 2; ++i)
        if (platform::AudioSource* source = Channel(i)) source->SetMute(muted);
}

void MusicObject::OnSceneLoaded(const std::string& scene) {
    sceneSeen_ = true;
    platform::AudioSource* first = Channel(0);
    platform::AudioSource* second = Channel(1);
    if (!first || !second) return;
    for (const MusicOnScenes& entry : MusicList) {
        if (scene != SceneName(entry.scene)) continue;
        // The silent channel takes the new music and the fade turns toward it.
        if (second->volume() <= 0) second->clip = entry.clip;
        if (first->volume() <= 0) first->clip = entry.clip;
        if (second->volume() <= 0) {
            second->Play();
            decrease = false;
        }
        // When both channels start silent, both play and this later test wins, so channel 0 is the
        // one that fades in.
        if (first->volume() <= 0) {
            first->Play();
            decrease = true;
        }
    }
}

void MusicObject::Update() {
    float& falling = decrease ? volume1 : volume2;
    float& rising = decrease ? volume2 : volume1;
    // The step is per frame, not per second: from 0 to 0.1 in steps of 0.02 takes about five
    // frames. The falling level can end slightly below zero.
    if (falling > 0) falling -= FadeStep;
    if (rising < FullLevel) rising += FadeStep;
    if (platform::AudioSource* second = Channel(1)) second->SetVolume(volume1);
    if (platform::AudioSource* first = Channel(0)) first->SetVolume(volume2);
}

void MusicObject::Reset() { instanceRef = nullptr; }

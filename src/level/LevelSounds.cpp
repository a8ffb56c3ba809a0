/*
 * Both paths check the sound preference, the controller's audio object and its AudioSource, and
 * end quietly if one fails. A match sound takes over the source's clip, while an effect plays as a
 * one-shot beside it.
 */
#include "level/LevelSounds.h"

#include "level/GameSystem.h"
#include "platform/GameObject.h"
#include "platform/PlayerPrefs.h"
#include "platform/audio/AudioSource.h"

using namespace platform;

namespace {
const char* const SoundsKey = "SoundButton.Sounds";
}  // namespace

void LevelSounds::PlayMatch(GameSystem& sys, int lastType, int times) {
    // An unset preference reads as 1, so sounds play until another value is stored.
    if (PlayerPrefs::GetInt(SoundsKey, 1) != 1 || !sys.aud) return;
    const std::string& clip = lastType == GameSystem::BleedEnemyType    ? sys.Wolf2
                              : lastType == GameSystem::WoundEnemyType  ? sys.Wolf
                              : lastType == GameSystem::PoisonEnemyType ? sys.Snake
                              : lastType == 2                           ? sys.Wood
                                                                        : sys.All;
    AudioSource* source = sys.aud->GetComponent<AudioSource>();
    if (!source) return;
    // With `times` at 0 or below, nothing plays and the source keeps its former clip.
    for (int i = 0; i < times; ++i) {
        // Each play restarts the same source, so the player hears one sound per pass.
        source->clip = clip;
        source->Play();
    }
}

void LevelSounds::PlayEffect(GameSystem& sys, const std::string& clip) {
    if (PlayerPrefs::GetInt(SoundsKey, 1) != 1 || !sys.aud) return;
    if (AudioSource* source = sys.aud->GetComponent<AudioSource>()) source->PlayOneShot(clip);
}

void GameSystem::PlayEffectSound(const std::string& clip) { LevelSounds::PlayEffect(*this, clip); }

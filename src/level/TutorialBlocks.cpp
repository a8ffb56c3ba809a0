#include "level/TutorialBlocks.h"

#include "level/Blocks.h"
#include "platform/Engine.h"
#include "platform/PlayerPrefs.h"
#include "platform/anim/Animator.h"

TutorialBlocks::TutorialBlocks() {
    Expose("AnimatorEnable", &TutorialBlocks::AnimatorEnable);
    Expose("AnimatorDisable", &TutorialBlocks::AnimatorDisable);
}

void TutorialBlocks::AnimatorEnable() {
    for (auto* piece : platform::FindObjectsOfType<Blocks>()) piece->_canMove = false;
    if (auto* own = GetComponent<Blocks>()) own->SetEnabled(false);
}

void TutorialBlocks::AnimatorDisable() {
    platform::PlayerPrefs::SetInt(TutorialPlayKey, 1);
    if (auto* own = GetComponent<Blocks>()) {
        own->SetEnabled(true);
        own->_canMove = true;
    }
    if (auto* animator = GetComponent<platform::Animator>()) animator->SetEnabled(false);
}

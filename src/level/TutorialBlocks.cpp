#include "level/TutorialBlocks.h"

#include "level/Blocks.h"
#include "level/GameSystem.h"
#include "platform/Engine.h"
#include "platform/PlayerPrefs.h"
#include "platform/anim/Animator.h"

TutorialBlocks::TutorialBlocks() {
    Expose("AnimatorEnable", &TutorialBlocks::AnimatorEnable);
    Expose("AnimatorDisable", &TutorialBlocks::AnimatorDisable);
}

void TutorialBlocks::AnimatorEnable() {
    // Once seen, the hint retires: the piece is an ordinary one from the start.
    if (platform::PlayerPrefs::GetInt(TutorialPlayKey, 0) != 0) {
        AnimatorDisable();
        return;
    }
    for (auto* piece : platform::FindObjectsOfType<Blocks>()) piece->_canMove = false;
    if (auto* own = GetComponent<Blocks>()) own->SetEnabled(false);
}

void TutorialBlocks::AnimatorDisable() {
    platform::PlayerPrefs::SetInt(TutorialPlayKey, 1);
    if (auto* own = GetComponent<Blocks>()) {
        own->SetEnabled(true);
        own->_canMove = true;
        // The swap the animation showed needs a partner: the side neighbours move again too,
        // unless they are immovable by nature. The rest wait for the first accepted swap.
        if (GameSystem* sys = GameSystem::Of(own->_system)) {
            int x = int(own->pos().x), y = int(own->pos().y);
            const int dx[] = {-1, 1, 0, 0}, dy[] = {0, 0, -1, 1};
            for (int i = 0; i < 4; ++i)
                if (Blocks* n = sys->GetBlocks().At(x + dx[i], y + dy[i])) n->_canMove = !n->Immovable();
        }
    }
    if (auto* animator = GetComponent<platform::Animator>()) animator->SetEnabled(false);
}

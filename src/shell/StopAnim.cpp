/*
 * Sends the object's animator to "idle" when called by name; without an animator it does nothing.
 */
#include "shell/StopAnim.h"

#include "platform/GameObject.h"
#include "platform/anim/Animator.h"

StopAnim::StopAnim() { Expose("StopAnim2", &StopAnim::StopAnim2); }

void StopAnim::StopAnim2() {
    if (auto* animator = GetComponent<platform::Animator>()) animator->Play("idle");
}

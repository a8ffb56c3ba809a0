/*
 * Exposes PlayTextAnim by name and plays the animation on the object held in TextAnimator; without
 * that object or its Animator nothing happens.
 */
#include "shell/LaunchText.h"

#include "platform/Fields.h"
#include "platform/GameObject.h"
#include "platform/anim/Animator.h"

LaunchText::LaunchText() { Expose("PlayTextAnim", &LaunchText::PlayTextAnim); }

void LaunchText::Deserialize(const platform::Fields& f) { f.Get("TextAnimator", TextAnimator); }

void LaunchText::PlayTextAnim() {
    if (!TextAnimator) return;
    if (auto* animator = TextAnimator->GetComponent<platform::Animator>()) animator->Play("logos");
}

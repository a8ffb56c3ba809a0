/*
 * Derives scale and alpha from one fraction, age over lifetime, and from the starting values that
 * Awake captures before the first Update.
 */
#include "level/LevelEffect.h"

#include "platform/Engine.h"
#include "platform/Fields.h"
#include "platform/Time.h"
#include "platform/world/SpriteRenderer.h"

using namespace platform;

void LevelEffect::Deserialize(const Fields& f) {
    f.Get("lifetime", lifetime);
    f.Get("growTo", growTo);
    f.Get("fade", fade);
    // Update divides by lifetime, so zero or less is reported and replaced.
    if (lifetime <= 0) {
        f.Error("lifetime", "must be above 0 seconds");
        lifetime = 0.4f;
    }
}

void LevelEffect::Awake() {
    baseScale_ = gameObject().transform.localScale;
    for (auto* sr : gameObject().GetComponentsInChildren<SpriteRenderer>(true)) baseAlpha_.push_back(sr->color.a);
}

void LevelEffect::Update() {
    age_ += Time::DeltaTime();
    float t = age_ / lifetime;
    if (t >= 1) {
        Destroy(&gameObject());
        return;
    }
    // With growTo 1.5, half the lifetime gives a factor of 1.25.
    float k = 1 + (growTo - 1) * t;
    gameObject().transform.localScale = {baseScale_.x * k, baseScale_.y * k, baseScale_.z};
    if (!fade) return;
    auto renderers = gameObject().GetComponentsInChildren<SpriteRenderer>(true);
    // Alphas pair with renderers by index; the second bound covers sprites added since Awake.
    for (size_t i = 0; i < renderers.size() && i < baseAlpha_.size(); ++i) renderers[i]->color.a = baseAlpha_[i] * (1 - t);
}

/*
 * Emits particles in a burst at Play and, for looping systems, at a steady rate, then ages, moves,
 * resizes and tints them in Step until their lifetime runs out. Emission and ageing are separate:
 * playing_ governs only new particles, and living ones run on after it ends. Each particle draws
 * its random values once, in Emit; size and colour are recomputed from its age on every step.
 */
#include "platform/anim/ParticleSystem.h"

#include <cmath>

#include "platform/Fields.h"
#include "platform/GameObject.h"
#include "platform/Mathf.h"
#include "platform/Random.h"
#include "platform/anim/AnimationDriver.h"

namespace platform {
namespace {
// A single number sets both ends, and a reversed pair is swapped, so a range read here has min no
// greater than max. A missing or malformed entry leaves the range as it was.
void ReadRange(const Fields& f, const char* key, ParticleSystem::Range& out) {
    const auto* j = f.Raw(key);
    if (!j) return;
    if (j->is_number()) {
        out.min = out.max = j->get<float>();
    } else if (j->is_array() && j->size() == 2 && (*j)[0].is_number() && (*j)[1].is_number()) {
        out.min = (*j)[0].get<float>();
        out.max = (*j)[1].get<float>();
        if (out.max < out.min) std::swap(out.min, out.max);
    } else {
        f.Error(key, "expected a number or [min, max]");
    }
}

float Draw(ParticleSystem::Range r) { return r.min == r.max ? r.min : Random::Range(r.min, r.max); }
}  // namespace

void ParticleSystem::Deserialize(const Fields& f) {
    std::string spriteId;
    f.Get("sprite", spriteId);
    if (!spriteId.empty()) sprite = Sprite::Get(spriteId);
    f.Get("burstCount", burstCount);
    f.Get("rate", rate);
    f.Get("loop", loop);
    f.Get("duration", duration);
    f.Get("playOnAwake", playOnAwake);
    f.Get("useUnscaledTime", useUnscaledTime);
    ReadRange(f, "lifetime", lifetime);
    ReadRange(f, "speed", speed);
    ReadRange(f, "angle", angle);
    ReadRange(f, "size", size);
    ReadRange(f, "spin", spin);
    f.Get("endSizeFactor", endSizeFactor);
    f.Get("gravity", gravity);
    f.Get("startColor", startColor);
    // The end colour starts as the start colour, so data that names only startColor keeps one
    // tint.
    endColor = startColor;
    f.Get("endColor", endColor);
    f.Get("fade", fade);
    f.Get("sortingOrder", sortingOrder);
    if (burstCount < 0 || burstCount > MaxParticles) {
        f.Error("burstCount", "must lie in 0.." + std::to_string(MaxParticles));
        burstCount = burstCount < 0 ? 0 : MaxParticles;
    }
    // Step divides age by lifetime, so zero must not get through; checking min is enough for an
    // ordered range.
    if (lifetime.min <= 0) {
        f.Error("lifetime", "must be above 0 seconds");
        lifetime = {0.6f, 1.0f};
    }
}

void ParticleSystem::Awake() {
    if (!sprite) sprite = Sprite::Get("shape:circle");
    AnimationDriver::Register(this);
}

void ParticleSystem::OnEnable() {
    AnimationDriver::Register(this);
    if (playOnAwake) Play();
}

// Restarts the clock and the emission but keeps particles still alive from an earlier play.
void ParticleSystem::Play() {
    playing_ = true;
    playTime_ = 0;
    emitDebt_ = 0;
    Emit(burstCount);
}

void ParticleSystem::Stop() { playing_ = false; }

void ParticleSystem::Clear() { particles_.clear(); }

Vector2 ParticleSystem::Origin() const {
    const GameObject& o = gameObject();
    return o.IsUI() ? o.WorldRect().Center() : o.Position().xy();
}

void ParticleSystem::Emit(int count) {
    Vector2 origin = Origin();
    // At the cap the rest of the request is dropped, not queued.
    for (int i = 0; i < count && static_cast<int>(particles_.size()) < MaxParticles; ++i) {
        Particle p;
        p.position = origin;
        // Angles are in degrees: 0 points along +x and 90 along +y, the direction that positive
        // gravity pulls against.
        float a = Draw(angle) * Mathf::PI / 180.0f;
        float v = Draw(speed);
        p.velocity = {std::cos(a) * v, std::sin(a) * v};
        p.lifetime = Draw(lifetime);
        p.startSize = p.size = Draw(size);
        p.spin = Draw(spin);
        p.color = startColor;
        particles_.push_back(p);
    }
}

void ParticleSystem::Step(float seconds) {
    if (seconds < 0) seconds = 0;
    if (playing_) {
        playTime_ += seconds;
        if (loop && rate > 0) {
            // The fraction is carried over. At rate 20 and steps of 0.03 seconds the debt goes
            // 0.6, then 1.2, which emits one and keeps 0.2.
            emitDebt_ += rate * seconds;
            int n = static_cast<int>(emitDebt_);
            emitDebt_ -= static_cast<float>(n);
            Emit(n);
        }
        // A looping system with duration 0 runs until Stop.
        bool over = loop ? (duration > 0 && playTime_ >= duration) : true;
        if (over) playing_ = false;  // a burst is emitted whole at Play()
    }
    // One pass ages the particles and closes the gaps the spent ones leave, keeping the order.
    // The settings are read once: a write to a particle could otherwise stand for one to them.
    const float g = gravity, shrink = endSizeFactor;
    const Color from = startColor, to = endColor;
    const bool fades = fade;
    const size_t n = particles_.size();
    size_t kept = 0;
    for (size_t i = 0; i < n; ++i) {
        Particle& p = particles_[i];
        p.age += seconds;
        p.velocity.y -= g * seconds;
        p.position = p.position + p.velocity * seconds;
        p.rotation += p.spin * seconds;
        float t = Mathf::Clamp01(p.age / p.lifetime);
        p.size = p.startSize * Mathf::Lerp(1.0f, shrink, t);
        p.color = Color::Lerp(from, to, t);
        // Fading multiplies the blended alpha: a quarter through its life, an alpha of 1 becomes
        // 0.75.
        if (fades) p.color.a *= 1.0f - t;
        if (p.age >= p.lifetime) continue;
        // kept never exceeds i, so no unread particle is overwritten. If the second of three is
        // spent, the third moves to slot 1 and the list shrinks to two.
        if (kept != i) particles_[kept] = p;
        ++kept;
    }
    particles_.resize(kept);
}

}  // namespace platform

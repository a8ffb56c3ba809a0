// ParticleSystem: short bursts of emoji or shape particles (a match's sparkle, coins flying, a
// bomb's debris) with random speed, direction, size and spin, gravity, a lifetime and a fade.
// It only simulates: the renderer draws Particles() in canvas pixels (on a UI object) or world
// units, with the sprite and sorting order below. Randomness comes from platform::Random.
#pragma once
#include <vector>

#include "platform/Component.h"
#include "platform/Vector.h"
#include "platform/ui/Sprite.h"

namespace platform {

struct Particle {
    Vector2 position;  // canvas pixels (UI systems) or world units
    Vector2 velocity;
    float age = 0, lifetime = 1;
    float size = 1, startSize = 1;  // drawn width and height, in the same units as position
    float rotation = 0, spin = 0;   // degrees, degrees per second
    Color color = Color::White();
};

class ParticleSystem : public Component {
public:
    // More than this many live particles are not emitted: a runaway loop cannot eat the frame.
    static constexpr int MaxParticles = 512;

    struct Range {
        float min = 0, max = 0;
    };
    SpriteRef sprite;
    int burstCount = 12;      // emitted by Play()
    float rate = 0;           // particles per second while playing and looping
    bool loop = false;
    float duration = 1;       // seconds a looping system emits before it stops (0 = forever)
    bool playOnAwake = false;
    bool useUnscaledTime = false;
    Range lifetime{0.6f, 1.0f};
    Range speed{100, 300};    // per second, in the system's units
    Range angle{0, 360};      // degrees, 0 = right, 90 = up
    Range size{24, 40};
    Range spin{0, 0};
    float endSizeFactor = 1;  // size at the end of life over size at birth
    float gravity = 0;        // downward acceleration, units per second squared
    Color startColor = Color::White();
    Color endColor = Color::White();
    bool fade = true;         // alpha falls to 0 over the lifetime
    int sortingOrder = 0;

    void Play();
    void Stop();  // no more emission; live particles finish their lives
    void Clear();
    void Emit(int count);
    bool IsPlaying() const { return playing_; }
    // Playing or still showing particles.
    bool IsAlive() const { return playing_ || !particles_.empty(); }
    // True on a UI object: positions are canvas pixels, else world units.
    bool InCanvasSpace() const { return gameObject().IsUI(); }
    const std::vector<Particle>& Particles() const { return particles_; }

    // Advances the simulation (the frame hook calls it with this system's clock).
    void Step(float seconds);

    void Deserialize(const Fields& f) override;
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override { Stop(); }

private:
    std::vector<Particle> particles_;
    bool playing_ = false;
    float playTime_ = 0;
    float emitDebt_ = 0;
    Vector2 Origin() const;
};

}  // namespace platform

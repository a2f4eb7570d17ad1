// ParticleSystem: short bursts of quads or circles that fly out, shrink and fade (landing puffs, explosions).
#pragma once

#include "engine/render/Color.h"
#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"

#include <glm/vec2.hpp>

#include <memory>
#include <vector>

namespace engine {

/// Shape of one particle.
enum class ParticleShape { Circle, Quad };

/// How a particle system emits and how its particles change over their life. Ranges are drawn uniformly
/// from engine::Random for each particle.
struct ParticleDef {
    int burstCount = 12;                ///< particles per burst
    float minSpeed = 1.0f;              ///< world units per second
    float maxSpeed = 3.0f;
    float minLifetime = 0.2f;           ///< seconds
    float maxLifetime = 0.4f;
    float minSize = 0.1f;               ///< diameter (circle) or side (quad) in world units
    float maxSize = 0.2f;
    float endSizeFactor = 0.0f;         ///< size at the end of life, as a factor of the start size
    Color startColor = Color::White();  ///< colour at birth
    Color endColor = Color::White().WithAlpha(0.0f);  ///< colour at the end of life
    ParticleShape shape = ParticleShape::Circle;
    std::shared_ptr<Sprite> sprite;     ///< drawn instead of the shape when set
    float directionDeg = 90.0f;         ///< centre of the emission cone, counter-clockwise from +x
    float spreadDeg = 360.0f;           ///< full width of the cone (360: every direction)
    float gravity = 0.0f;               ///< downward acceleration in world units per second squared
    bool loop = false;                  ///< burst again every `duration` seconds while playing
    float duration = 1.0f;              ///< seconds between bursts when looping
    bool playOnEnable = false;          ///< Play() each time the component is enabled
};

/// A small particle system simulated in world space from the object's position at each burst.
class ParticleSystem : public Renderer {
public:
    /// The emission and lifetime settings (change them before Play).
    ParticleDef& settings() { return m_Settings; }
    /// The emission and lifetime settings.
    const ParticleDef& settings() const { return m_Settings; }

    /// Emits a burst now and keeps playing (repeating bursts when looping).
    void Play();
    /// Stops emitting; particles in flight live out their lives unless `clear` removes them at once.
    void Stop(bool clear = false);
    /// Emits `count` particles now without changing the playing state.
    void Emit(int count);
    /// True from Play until Stop, or until a burst that does not loop has died out.
    bool isPlaying() const { return m_Playing; }
    /// Number of particles alive.
    int particleCount() const { return static_cast<int>(m_Particles.size()); }

    /// Plays when `playOnEnable` is set.
    void OnEnable() override;
    /// Moves and ages the particles, emits the next burst of a looping system.
    void Advance(float dt) override;
    bool advances() const override { return true; }
    /// Draws the particles.
    void Draw(RenderContext& context) override;

private:
    struct Particle {
        glm::vec2 position;
        glm::vec2 velocity;
        float age;
        float lifetime;
        float size;
        float rotationDeg;
    };

    ParticleDef m_Settings;
    std::vector<Particle> m_Particles;
    bool m_Playing = false;
    float m_SinceBurst = 0.0f;
};

} // namespace engine

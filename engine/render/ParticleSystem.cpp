// Emitting, simulating and drawing particles.
#include "engine/render/ParticleSystem.h"

#include "engine/base/Random.h"
#include "engine/object/Transform.h"
#include "engine/render/detail/RenderContext.h"

#include <glm/trigonometric.hpp>

#include <algorithm>
#include <cmath>

namespace engine {

// Runs particles from burst to removal. Play and the looping branch of Advance call Emit, which
// appends particles at the object's current position. Advance moves and ages them and drops the
// expired ones, and Draw works out size and colour from age over lifetime. Positions are kept in
// world coordinates, so moving the object later does not drag particles already in flight.
void ParticleSystem::OnEnable() {
    if (m_Settings.playOnEnable) Play();
}

void ParticleSystem::Play() {
    m_Playing = true;
    m_SinceBurst = 0.0f;
    Emit(m_Settings.burstCount);
}

void ParticleSystem::Stop(bool clear) {
    m_Playing = false;
    if (clear) m_Particles.clear();
}

void ParticleSystem::Emit(int count) {
    const ParticleDef& s = m_Settings;
    const glm::vec3 origin = transform().position();
    for (int i = 0; i < count; ++i) {
        // The angle strays at most half the spread to either side: direction 90 with spread 60
        // gives 60 to 120 degrees.
        const float angle = glm::radians(s.directionDeg + Random::Range(-0.5f, 0.5f) * s.spreadDeg);
        const float speed = Random::Range(s.minSpeed, s.maxSpeed);
        Particle p;
        p.position = {origin.x, origin.y};
        p.velocity = glm::vec2(std::cos(angle), std::sin(angle)) * speed;
        p.age = 0.0f;
        // The floor keeps the lifetime above zero, because Draw divides the age by it.
        p.lifetime = std::max(1e-3f, Random::Range(s.minLifetime, s.maxLifetime));
        p.size = Random::Range(s.minSize, s.maxSize);
        p.rotationDeg = glm::degrees(angle);
        m_Particles.push_back(p);
    }
}

void ParticleSystem::Advance(float dt) {
    for (Particle& p : m_Particles) {
        p.age += dt;
        p.velocity.y -= m_Settings.gravity * dt;
        p.position += p.velocity * dt;
    }
    std::erase_if(m_Particles, [](const Particle& p) { return p.age >= p.lifetime; });
    if (!m_Playing) return;
    m_SinceBurst += dt;
    if (m_Settings.loop) {
        if (m_Settings.duration > 0.0f && m_SinceBurst >= m_Settings.duration) {
            // Subtracting keeps the overshoot, so the rhythm does not drift: a burst at 1.02 with
            // duration 1.0 leaves 0.02 towards the next.
            m_SinceBurst -= m_Settings.duration;
            Emit(m_Settings.burstCount);
        }
    } else if (m_Particles.empty()) {
        m_Playing = false;  // the burst has died out
    }
}

void ParticleSystem::Draw(RenderContext& context) {
    const ParticleDef& s = m_Settings;
    for (const Particle& p : m_Particles) {
        const float f = std::clamp(p.age / p.lifetime, 0.0f, 1.0f);
        const float size = p.size * (1.0f + (s.endSizeFactor - 1.0f) * f);
        const Color c = Color::Lerp(s.startColor, s.endColor, f);
        if (size <= 0.0f || c.a <= 0.0f) continue;
        if (s.sprite) {
            const glm::vec2 base = s.sprite->worldSize();
            // The sprite's longer side becomes `size`: a 2 x 1 sprite at size 0.5 is scaled by
            // 0.25.
            const float scale = size / std::max(base.x, base.y);
            context.DrawSprite(*s.sprite, p.position, 0.0f, {scale, scale}, c);
        } else if (s.shape == ParticleShape::Circle) {
            context.DrawCircle(p.position, size * 0.5f, c);
        } else {
            context.DrawQuad(p.position, {size, size}, p.rotationDeg, c);
        }
    }
}

} // namespace engine

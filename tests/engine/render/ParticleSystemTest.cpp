// Particle bursts: emitted on Play, drawn around the emitter, gone after their lifetime.
#include "WorldRenderFixture.h"

#include "engine/base/Random.h"
#include "engine/render/ParticleSystem.h"

namespace engine::test {
namespace {

// One emitter at (1, 1), which is pixel (640, 1060) at 100 pixels per unit. Speed, size and colour
// have equal bounds, so the tests can predict where particles are and how they look.
class ParticleTest : public WorldRenderFixture {
protected:
    void SetUp() override {
        WorldRenderFixture::SetUp();
        GameObject* go = CreateGameObject("Burst");
        go->transform().SetPosition({1.0f, 1.0f, 0.0f});
        m_System = go->AddComponent<ParticleSystem>();
        ParticleDef& s = m_System->settings();
        s.burstCount = 16;
        // The frame counts in the tests are chosen around these two bounds, so changing them means
        // recounting the frames.
        s.minLifetime = 0.2f;
        s.maxLifetime = 0.3f;
        s.minSpeed = 2.0f;
        s.maxSpeed = 2.0f;
        s.minSize = 0.3f;
        s.maxSize = 0.3f;
        s.endSizeFactor = 1.0f;
        s.startColor = Color::Red();
        s.endColor = Color::Red();
    }
    ParticleSystem* m_System = nullptr;
};

TEST_F(ParticleTest, PlayEmitsABurstThatDiesOutAfterItsLifetime) {
    EXPECT_FALSE(m_System->isPlaying());
    m_System->Play();
    EXPECT_TRUE(m_System->isPlaying());
    EXPECT_EQ(m_System->particleCount(), 16);
    for (int i = 0; i < 11; ++i) m_World.Frame();  // 0.18 s: younger than every lifetime
    EXPECT_EQ(m_System->particleCount(), 16);
    for (int i = 0; i < 8; ++i) m_World.Frame();  // 0.32 s: older than every lifetime
    EXPECT_EQ(m_System->particleCount(), 0);
    // Without looping, the system stops playing by itself once its particles are gone. No Stop
    // call is needed.
    EXPECT_FALSE(m_System->isPlaying());
}

TEST_F(ParticleTest, ParticlesFlyOutInARingAtTheirSpeed) {
    m_System->Play();
    for (int i = 0; i < 6; ++i) m_World.Frame();  // 0.1 s at 2 units/s: a ring of radius 0.2 around (1, 1)
    const Bitmap shot = Shoot("particles");
    int redOnRing = 0;
    // Takes 72 samples, and more than half must be red, so particles bunched in one direction
    // would not pass.
    for (int deg = 0; deg < 360; deg += 5) {
        const float a = glm::radians(static_cast<float>(deg));
        const Color c = shot.At(static_cast<int>(640 + std::cos(a) * 20), static_cast<int>(1060 + std::sin(a) * 20));
        if (ColorNear(c, Color::Red(), 10)) ++redOnRing;
    }
    EXPECT_GT(redOnRing, 36);
    // A particle reaches at most 20 + 15 = 35 pixels from the centre by now, so 60 pixels out must
    // still be background.
    EXPECT_TRUE(ColorNear(shot.At(640 + 60, 1060), kBackground));
    EXPECT_TRUE(ColorNear(shot.At(640, 1060 - 60), kBackground));
}

TEST_F(ParticleTest, LoopingSystemBurstsAgainUntilStopped) {
    m_System->settings().loop = true;
    m_System->settings().duration = 0.25f;
    // One fixed lifetime makes each burst die as a whole, so the counts are multiples of 16.
    m_System->settings().minLifetime = m_System->settings().maxLifetime = 0.4f;
    m_System->Play();
    for (int i = 0; i < 18; ++i) m_World.Frame();  // 0.3 s: a second burst at 0.25 s
    EXPECT_EQ(m_System->particleCount(), 32);
    m_System->Stop();
    EXPECT_FALSE(m_System->isPlaying());
    // This brings the time to 0.6 s. The first burst died at 0.4 s and the second lasts until 0.65
    // s. A third at 0.5 s would make the count 32, so 16 also shows that Stop ended the loop.
    for (int i = 0; i < 18; ++i) m_World.Frame();
    EXPECT_EQ(m_System->particleCount(), 16) << "the second burst lives on after Stop";
    // Passing true removes the living particles at once, without waiting for a frame.
    m_System->Stop(true);
    EXPECT_EQ(m_System->particleCount(), 0);
}

TEST_F(ParticleTest, SameSeedGivesTheSameBurst) {
    m_System->settings().minSpeed = 0.5f;
    m_System->settings().maxSpeed = 4.0f;
    auto shoot = [&](const char* name) {
        // The seed must be set before Play, and Stop(true) clears the previous run's particles.
        // Otherwise the second picture would not start from the same state.
        Random::Seed(42);
        m_System->Stop(true);
        m_System->Play();
        for (int i = 0; i < 6; ++i) m_World.Frame();
        return Shoot(name);
    };
    const Bitmap a = shoot("particles_seed_a");
    const Bitmap b = shoot("particles_seed_b");
    int differing = 0;
    // The window reaches 160 pixels around the emitter, while the fastest particle has flown 40.
    // Every fourth pixel is compared each way, 6400 in all.
    for (int y = 900; y < 1220; y += 4)
        for (int x = 480; x < 800; x += 4) differing += a.PackedAt(x, y) != b.PackedAt(x, y);
    EXPECT_EQ(differing, 0);
}

} // namespace
} // namespace engine::test

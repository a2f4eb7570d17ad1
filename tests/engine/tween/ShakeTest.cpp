// Position shakes: repeatable paths without randomness, fading swings, and the return to the start.
#include "engine/base/Random.h"
#include "engine/tween/TweenManager.h"

#include <gtest/gtest.h>

#include <glm/glm.hpp>

#include <cmath>
#include <vector>

namespace {

using engine::ShakeDef;

// Runs one shake of a point at (3, 4, 5) for its whole length at 60 frames a second; returns every position.
std::vector<glm::vec3> ShakePath(const ShakeDef& settings, float duration = 0.3f) {
    engine::TweenManager tweens;
    glm::vec3 p(3.f, 4.f, 5.f);
    tweens.Shake([&] { return p; }, [&](const glm::vec3& v) { p = v; }, duration, settings);
    std::vector<glm::vec3> path;
    for (int frame = 0; frame < 60 && tweens.playingCount() > 0; ++frame) {
        tweens.Advance(1.f / 60.f, 1.f / 60.f);
        path.push_back(p);
    }
    return path;
}

// The camera shake of a landing: pushed away from the wall along x only.
ShakeDef LandingShake() {
    ShakeDef s;
    s.strength = glm::vec3(-0.03f, 0.f, 0.f);
    s.vibrato = 30;
    s.randomness = 0.f;
    s.snapping = false;
    s.fadeOut = true;
    return s;
}

TEST(Shake, WithoutRandomnessRepeatsExactlyAndEndsAtTheStart) {
    engine::Random::Seed(1);
    const std::vector<glm::vec3> first = ShakePath(LandingShake());
    engine::Random::Seed(2);
    const std::vector<glm::vec3> second = ShakePath(LandingShake());
    ASSERT_EQ(first.size(), 18u);  // 0.3 s of frames
    EXPECT_EQ(first, second);
    EXPECT_EQ(first.back(), glm::vec3(3.f, 4.f, 5.f));

    float furthest = 0.f;
    bool wentPositive = false;
    for (const glm::vec3& p : first) {
        EXPECT_EQ(p.y, 4.f);
        EXPECT_EQ(p.z, 5.f);
        furthest = std::min(furthest, p.x - 3.f);
        wentPositive = wentPositive || p.x > 3.f;
    }
    EXPECT_LT(furthest, -0.02f);  // the first swing goes the strength's way, nearly all of it
    EXPECT_GE(furthest, -0.03f);
    EXPECT_TRUE(wentPositive);    // and it swings back past the start
}

TEST(Shake, FadeOutShrinksTheSwings) {
    ShakeDef s = LandingShake();
    s.strength = glm::vec3(1.f, 0.f, 0.f);
    s.vibrato = 10;
    auto reach = [](const std::vector<glm::vec3>& path, size_t from, size_t to) {
        float r = 0.f;
        for (size_t i = from; i < to; ++i) r = std::max(r, std::abs(path[i].x - 3.f));
        return r;
    };
    const std::vector<glm::vec3> faded = ShakePath(s, 1.f);
    s.fadeOut = false;
    const std::vector<glm::vec3> steady = ShakePath(s, 1.f);
    ASSERT_EQ(faded.size(), 60u);
    EXPECT_LT(reach(faded, 40, 60), 0.5f * reach(faded, 0, 20));
    EXPECT_GT(reach(steady, 40, 60), 0.75f);
}

TEST(Shake, RandomnessTurnsSwingsAndFollowsTheSeed) {
    ShakeDef s = LandingShake();
    s.strength = glm::vec3(1.f, 0.f, 0.f);
    s.randomness = 90.f;
    engine::Random::Seed(42);
    const std::vector<glm::vec3> a = ShakePath(s);
    engine::Random::Seed(42);
    const std::vector<glm::vec3> b = ShakePath(s);
    EXPECT_EQ(a, b);
    bool leftTheAxis = false;
    for (const glm::vec3& p : a) leftTheAxis = leftTheAxis || std::abs(p.y - 4.f) > 1e-3f;
    EXPECT_TRUE(leftTheAxis);
    EXPECT_EQ(a.back(), glm::vec3(3.f, 4.f, 5.f));
}

TEST(Shake, SnappingWritesWholeNumbers) {
    ShakeDef s = LandingShake();
    s.strength = glm::vec3(2.f, 2.f, 0.f);
    s.snapping = true;
    for (const glm::vec3& p : ShakePath(s)) {
        EXPECT_EQ(p.x, std::round(p.x));
        EXPECT_EQ(p.y, std::round(p.y));
    }
}

} // namespace

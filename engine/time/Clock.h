// Clock: the numbers behind Time, owned and advanced by the world.
#pragma once

namespace engine {

/// The world's time state; Time reads it. The world advances it once per frame and per fixed step.
struct Clock {
    static constexpr float kFixedDelta = 0.02f;
    static constexpr double kMaxDelta = 1.0 / 3.0;

    float deltaTime = 0;
    float unscaledDeltaTime = 0;
    double time = 0;
    double unscaledTime = 0;
    double levelLoadTime = 0;
    double realtime = 0;
    double fixedAccumulator = 0;
    float timeScale = 1;
    int frameCount = 0;
    bool inFixedStep = false;

    /// Starts a frame that covers `realDelta` real seconds.
    void BeginFrame(double realDelta) {
        ++frameCount;
        realtime += realDelta;
        double clamped = realDelta < kMaxDelta ? realDelta : kMaxDelta;
        double scaled = clamped * timeScale;
        unscaledDeltaTime = static_cast<float>(clamped);
        deltaTime = static_cast<float>(scaled);
        unscaledTime += clamped;
        time += scaled;
        fixedAccumulator += scaled;
    }
};

} // namespace engine

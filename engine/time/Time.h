// Time: frame and fixed-step time, scaled game time and real time, read from the running world's clock.
#pragma once

namespace engine {

/// The clock of the running world. Headless worlds advance it by a fixed frame time, so runs repeat exactly.
class Time {
public:
    /// Seconds of game time the current frame covers (clamped to 1/3 s); inside FixedUpdate, fixedDeltaTime.
    static float deltaTime();
    /// Real seconds the current frame covers, unaffected by timeScale.
    static float unscaledDeltaTime();
    /// Length of one physics step: 0.02 s.
    static float fixedDeltaTime();
    /// Game seconds since the world started.
    static double time();
    /// Real seconds since the world started (frame-based).
    static double unscaledTime();
    /// Game seconds since the last replacing scene load.
    static double timeSinceLevelLoad();
    /// Real seconds since the application started (virtual in headless runs).
    static double realtimeSinceStartup();
    /// Number of frames begun so far (the first frame is 1).
    static int frameCount();
    /// Speed of game time relative to real time (1 by default).
    static float timeScale();
    /// Sets the speed of game time (0 pauses game time; real time goes on).
    static void SetTimeScale(float scale);
    /// True while FixedUpdate and the physics step run.
    static bool inFixedTimeStep();
};

} // namespace engine

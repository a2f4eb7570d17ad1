// Time: reads the running world's clock.
#include "engine/time/Time.h"

#include "engine/loop/World.h"

namespace engine {
namespace {
// Answers every time query from the current world's clock, looked up anew on each call.
Clock& C() { return World::Get().clock(); }
} // namespace

// Code in a fixed step gets 0.02 however long the frame took.
float Time::deltaTime() { return C().inFixedStep ? Clock::kFixedDelta : C().deltaTime; }
float Time::unscaledDeltaTime() { return C().unscaledDeltaTime; }
float Time::fixedDeltaTime() { return Clock::kFixedDelta; }
double Time::time() { return C().time; }
double Time::unscaledTime() { return C().unscaledTime; }
double Time::timeSinceLevelLoad() { return C().time - C().levelLoadTime; }
double Time::realtimeSinceStartup() { return C().realtime; }
int Time::frameCount() { return C().frameCount; }
float Time::timeScale() { return C().timeScale; }
// A scale of -1 is stored as 0, and deltaTime keeps its value until the next BeginFrame.
void Time::SetTimeScale(float scale) { C().timeScale = scale < 0 ? 0 : scale; }
bool Time::inFixedTimeStep() { return C().inFixedStep; }

} // namespace engine

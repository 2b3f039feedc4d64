/*
 * Forwards static getters and setters to the time state held by the running engine, so there must
 * be one when they are called. Nothing here advances the clocks.
 */
#include "engine/core/Time.h"

#include "engine/core/Engine.h"

namespace engine {
namespace {
Time::State& S() { return Engine::Current().GetTime(); }
}  // namespace

float Time::DeltaTime() { return S().deltaTime; }
float Time::UnscaledDeltaTime() { return S().unscaledDeltaTime; }
double Time::TimeSinceStart() { return S().time; }
double Time::RealTimeSinceStart() { return S().realTime; }
double Time::FixedTime() { return S().fixedTime; }
long Time::FrameCount() { return S().frameCount; }
long Time::FixedStepCount() { return S().fixedStepCount; }
float Time::TimeScale() { return S().timeScale; }
// A negative scale is stored as 0, so game time can stop but not run backwards.
void Time::SetTimeScale(float scale) { S().timeScale = scale < 0 ? 0 : scale; }
int Time::TargetFrameRate() { return S().targetFrameRate; }
void Time::SetTargetFrameRate(int fps) { S().targetFrameRate = fps; }
bool Time::InFixedStep() { return S().inFixedStep; }

}  // namespace engine

// Game time and real time of the running engine. Game time is scaled by the time scale (0 stops
// timers and tweens); real time is not. Inside a fixed step DeltaTime() is the fixed step.
#pragma once

namespace engine {

class Time {
 public:
  static constexpr double kFixedDeltaTime = 0.02;  // the one fixed step of the frame loop
  static constexpr float kMaxFrameDelta = 1.0f / 3.0f;

  static float DeltaTime();
  static float UnscaledDeltaTime();
  static float FixedDeltaTime() { return static_cast<float>(kFixedDeltaTime); }
  static double TimeSinceStart();  // game time
  static double RealTimeSinceStart();
  static double FixedTime();  // game time at the current fixed step
  static long FrameCount();
  static long FixedStepCount();
  static float TimeScale();
  static void SetTimeScale(float scale);
  static int TargetFrameRate();
  static void SetTargetFrameRate(int fps);
  static bool InFixedStep();

  struct State {
    float deltaTime = 0;
    float unscaledDeltaTime = 0;
    double time = 0;
    double realTime = 0;
    double fixedTime = 0;
    double accumulator = 0;
    long frameCount = 0;
    long fixedStepCount = 0;
    float timeScale = 1;
    int targetFrameRate = -1;
    bool inFixedStep = false;
  };
};

}  // namespace engine

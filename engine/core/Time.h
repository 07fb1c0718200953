#pragma once
// Time as the game reads it. Advanced once per frame in frame step 1: headless by a fixed
// step (default 1/72 s) times timeScale, in real-time mode by the measured frame time.
// Inside FixedUpdate, deltaTime() is fixedDeltaTime().
#include <cstdint>

namespace engine {

class Time {
 public:
  static float deltaTime();
  // deltaTime smoothed over recent frames: each frame moves it a fifth of the way towards
  // that frame's deltaTime (the first frame starts at it), so a constant step reads exactly.
  static float smoothDeltaTime();
  static float unscaledDeltaTime();
  static float timeScale();
  static void SetTimeScale(float scale);
  static float time();
  static float unscaledTime();
  static float realtimeSinceStartup();
  static double timeAsDouble();
  static double unscaledTimeAsDouble();
  static double realtimeSinceStartupAsDouble();
  static int frameCount();
  static float fixedDeltaTime();
  static void SetFixedDeltaTime(float step);
  static float fixedTime();
  static float maximumDeltaTime();
};

// The numbers behind Time, owned by the world.
struct TimeState {
  double deltaTime = 0.0;
  double smoothDeltaTime = 0.0;
  double unscaledDeltaTime = 0.0;
  double timeScale = 1.0;
  double time = 0.0;
  double unscaledTime = 0.0;
  double realtime = 0.0;
  std::int64_t frameCount = 0;
  double fixedDeltaTime = 0.02;
  double fixedTime = 0.0;
  double maximumDeltaTime = 1.0 / 3.0;
  bool inFixedStep = false;
};

}  // namespace engine

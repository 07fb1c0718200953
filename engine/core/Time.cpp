/*
 * Answers the game's questions about time from the TimeState of the current world, so a read
 * throws std::logic_error when no world exists. The state is kept in doubles and narrowed to float
 * on the way out.
 */
#include "engine/core/Time.h"

#include "engine/core/World.h"

namespace engine {
namespace {
TimeState& T() { return World::Current().time(); }
}  // namespace

float Time::deltaTime() {
  const auto& t = T();
  return static_cast<float>(t.inFixedStep ? t.fixedDeltaTime : t.deltaTime);
}
float Time::smoothDeltaTime() { return static_cast<float>(T().smoothDeltaTime); }
float Time::unscaledDeltaTime() { return static_cast<float>(T().unscaledDeltaTime); }
float Time::timeScale() { return static_cast<float>(T().timeScale); }
// A negative scale becomes 0, which stops time. The change shows in deltaTime when time next
// advances.
void Time::SetTimeScale(float scale) { T().timeScale = scale < 0.0f ? 0.0f : scale; }
float Time::time() { return static_cast<float>(T().inFixedStep ? T().fixedTime : T().time); }
float Time::unscaledTime() { return static_cast<float>(T().unscaledTime); }
float Time::realtimeSinceStartup() { return static_cast<float>(T().realtime); }
double Time::timeAsDouble() { return T().time; }
double Time::unscaledTimeAsDouble() { return T().unscaledTime; }
double Time::realtimeSinceStartupAsDouble() { return T().realtime; }
int Time::frameCount() { return static_cast<int>(T().frameCount); }
float Time::fixedDeltaTime() { return static_cast<float>(T().fixedDeltaTime); }
void Time::SetFixedDeltaTime(float step) {
  // Zero or a negative step is ignored: with it, World::RunFixedSteps would loop without catching
  // up with time.
  if (step > 0.0f) T().fixedDeltaTime = step;
}
float Time::fixedTime() { return static_cast<float>(T().fixedTime); }
float Time::maximumDeltaTime() { return static_cast<float>(T().maximumDeltaTime); }

}  // namespace engine

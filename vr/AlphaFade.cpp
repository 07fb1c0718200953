/*
 * Steps alpha_ from its present value to the target in a routine run by the owner. Start replaces
 * the running fade, so two routines never write alpha_ at once.
 */
#include "vr/AlphaFade.h"

#include <algorithm>

#include "engine/core/Node.h"
#include "engine/core/Time.h"

namespace Roadmoor::VR {

void AlphaFade::Start(engine::Component& owner, float target, float duration,
                      void (*onReached)(engine::Component&)) {
  Stop(owner);
  if (duration <= 0.0f || !owner.node().activeInHierarchy()) {
    alpha_ = target;
    if (onReached) onReached(owner);
    return;
  }
  running_ = owner.StartRoutine(Run(owner, target, duration, onReached));
}

void AlphaFade::Stop(engine::Component& owner) {
  if (running_.IsRunning()) owner.StopRoutine(running_);
  running_ = {};
}

engine::Routine AlphaFade::Run(engine::Component& owner, float target, float duration,
                               void (*onReached)(engine::Component&)) {
  const float from = alpha_;
  float elapsed = 0.0f;
  while (alpha_ != target) {
    co_await engine::NextFrame();
    elapsed += engine::Time::unscaledDeltaTime();
    // From 0.2 to 1 over 2 seconds, 0.5 seconds in gives 0.2 + 0.8 * 0.25 = 0.4. The last step
    // assigns target itself, so the exact comparison in the loop ends.
    alpha_ = elapsed >= duration ? target : from + (target - from) * (elapsed / duration);
  }
  if (onReached) onReached(owner);
}

}  // namespace Roadmoor::VR

#pragma once
// AlphaFade: the one way the VR pieces fade a value (a box's, a fader's or the hands' alpha):
// at a steady rate from where it is to the target over seconds of unscaled time, so a
// paused game (time scale 0) still fades. One step per frame, in frame step 5.
#include "engine/core/Component.h"
#include "engine/core/Routine.h"

namespace Roadmoor::VR {

class AlphaFade {
 public:
  // Stops the running fade and starts one on owner; a duration of 0 or less, or an owner
  // on an inactive node (which cannot run routines), sets the target at once.
  // onReached runs on owner when the target is reached.
  void Start(engine::Component& owner, float target, float duration, void (*onReached)(engine::Component&) = nullptr);
  void Stop(engine::Component& owner);

  [[nodiscard]] float alpha() const { return alpha_; }
  void SetAlpha(float alpha) { alpha_ = alpha; }
  [[nodiscard]] bool IsRunning() const { return running_.IsRunning(); }

 private:
  engine::Routine Run(engine::Component& owner, float target, float duration, void (*onReached)(engine::Component&));

  float alpha_ = 0.0f;
  engine::RoutineHandle running_;
};

}  // namespace Roadmoor::VR

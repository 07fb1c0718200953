#pragma once
// CanvasGroupCurveFaderUtil: fades a canvas group's alpha from a start value towards an end
// value along a curve over 0 to 1, advanced by its owner's OnUpdate. Without a curve the
// fade is linear.
#include <optional>

#include "engine/anim/AnimationCurve.h"
#include "engine/core/Ref.h"
#include "engine/ui/CanvasGroup.h"

namespace Roadmoor {

class CanvasGroupCurveFaderUtil {
 public:
  explicit CanvasGroupCurveFaderUtil(engine::CanvasGroup* group) : group(group) {}

  // From the group's current alpha.
  void ConfigFadeTo(float to, float seconds, const engine::AnimationCurve* curve);
  void ConfigFadeFromTo(float from, float to, float seconds, const engine::AnimationCurve* curve);
  // Sets the curve and restarts the time; the values stay.
  void PrepareFade(const engine::AnimationCurve* curve);
  void ForceSetAlpha(float alpha);
  // Advances the fade; true once it has reached its end (a duration of 0 ends at once).
  bool OnUpdate(float deltaTime);

  [[nodiscard]] float Alpha() const;

  engine::Ref<engine::CanvasGroup> group;
  std::optional<engine::AnimationCurve> fadeCurve;
  float currentTime = 0.0f;
  float seconds = 0.0f;
  float startValue = 0.0f;
  float endValue = 0.0f;
};

}  // namespace Roadmoor

/*
 * Steps a fade by its owner's frame time: a Config call stores the values and resets the time,
 * then OnUpdate is called until it returns true. Configuring alone leaves the alpha as it is; the
 * first OnUpdate writes it.
 */
#include "flow/splash/CanvasGroupCurveFaderUtil.h"

#include <algorithm>
#include <cmath>

namespace Roadmoor {
namespace {

float MoveTowards(float current, float target, float maxDelta) {
  if (std::fabs(target - current) <= maxDelta) return target;
  return current + (target > current ? maxDelta : -maxDelta);
}

}  // namespace

void CanvasGroupCurveFaderUtil::ConfigFadeTo(float to, float fadeSeconds, const engine::AnimationCurve* curve) {
  ConfigFadeFromTo(Alpha(), to, fadeSeconds, curve);
}

void CanvasGroupCurveFaderUtil::ConfigFadeFromTo(float from, float to, float fadeSeconds,
                                                 const engine::AnimationCurve* curve) {
  startValue = from;
  endValue = to;
  seconds = fadeSeconds;
  PrepareFade(curve);
}

void CanvasGroupCurveFaderUtil::PrepareFade(const engine::AnimationCurve* curve) {
  // Copied, so the caller's curve need not outlive the fade.
  fadeCurve = curve ? std::optional<engine::AnimationCurve>(*curve) : std::nullopt;
  currentTime = 0.0f;
}

void CanvasGroupCurveFaderUtil::ForceSetAlpha(float alpha) {
  if (auto* g = group.Get()) g->alpha = alpha;
}

float CanvasGroupCurveFaderUtil::Alpha() const {
  const auto* g = group.Get();
  return g ? g->alpha : 0.0f;
}

bool CanvasGroupCurveFaderUtil::OnUpdate(float deltaTime) {
  // The small addend keeps a fade of no duration finite: it ends in its first update.
  currentTime += deltaTime / (seconds + 0.0001f);
  const float t = std::min(currentTime, 1.0f);
  // The curve value is a distance from startValue, not a share of the way. From 0.4 to 0 without a
  // curve, t of 0.1 gives 0.3; 0 is reached at t of 0.4 and held until the time is up.
  ForceSetAlpha(MoveTowards(startValue, endValue, fadeCurve ? fadeCurve->Evaluate(t) : t));
  if (currentTime >= 1.0f) {
    currentTime = 1.0f;
    return true;
  }
  return false;
}

}  // namespace Roadmoor

/*
 * Scales a node by its distance to a target, working from the scale captured at Start so that the
 * factors do not accumulate over frames.
 */
#include "presentation/motion/DistanceScaler.h"

namespace Roadmoor {

void DistanceScaler::Start() { baseScale = node().localScale(); }

void DistanceScaler::Update() {
  engine::Node* target = targetObject.Get();
  if (!target) return;
  const float distance = glm::distance(node().position(), target->position());
  const float fraction =
      maxScaleDistance > 0.0f ? engine::Clamp01(distance / maxScaleDistance) : (distance > 0.0f ? 1.0f : 0.0f);
  // At distance 25 of 50, with maxScale 4 and minScale 1, 0.5 x 4 gives twice baseScale.
  node().SetLocalScale(engine::Clamp(fraction * maxScale, minScale, maxScale) * baseScale);
}

}  // namespace Roadmoor

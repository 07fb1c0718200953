#pragma once
// DistanceScaler: scales its node with the distance to `targetObject`, in the engine's
// Update: s = clamp(clamp01(distance / maxScaleDistance) x maxScale, minScale, maxScale),
// local scale = s x baseScale (its own local scale at Start). Without a target the scale
// stays; a maxScaleDistance of 0 or less counts any distance as beyond it.
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Node.h"
#include "engine/core/Ref.h"

namespace Roadmoor {

class DistanceScaler : public engine::Component {
 public:
  engine::Ref<engine::Node> targetObject;
  float maxScale = 1.0f;
  float minScale = 1.0f;
  float maxScaleDistance = 50.0f;
  engine::Vector3 baseScale{1.0f};

 protected:
  void Start() override;
  void Update() override;
};

}  // namespace Roadmoor

#pragma once
// VR_LookAtEventIndicator: the gaze guidance's arrow on the follower's canvas. While it has a
// target it slides towards it and sits on a circle of `radius` canvas units around the
// canvas centre, its up axis pointing outwards; on target it stays where it is.
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"

namespace Roadmoor {

class VR_LookAtEventIndicator : public engine::Component {
 public:
  engine::Ref<engine::Node> lookAtEventTarget;
  engine::Vector3 lookAtTargetPosition{0.0f};
  float indicatorsMoveSpeed = 7.0f;
  float radius = 60.0f;
  engine::Ref<engine::Image> imageComponent;
  bool isOnTarget = false;

  [[nodiscard]] bool IsOnTarget() const { return isOnTarget; }
  void SetTarget(engine::Node* target) { lookAtEventTarget = target; }
  // The target's world position as last seen.
  [[nodiscard]] engine::Vector3 GetTargetPosition() const { return lookAtTargetPosition; }
  void ShowIndicator();
  void HideIndicator();
  void ResetIndicator() { isOnTarget = false; }

 protected:
  void Start() override;
  void Update() override;
};

}  // namespace Roadmoor

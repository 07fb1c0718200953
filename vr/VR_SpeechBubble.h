#pragma once
// VR_SpeechBubble: a bubble that follows its target once it is more than diffDistanceLimit
// away, within local bounds per axis, and turns with the camera (the rig's camera unless
// one is set).
#include "engine/anim/AnimationCurve.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace Roadmoor {

class VR_SpeechBubble : public engine::Component {
 public:
  engine::Ref<engine::Node> targetTransform;
  engine::Ref<engine::Node> cameraTransform;
  float diffDistanceLimit = 0.2f;
  float subtitlesRotationSpeed = 7.0f;
  engine::AnimationCurve animCurve;  // follow speed by distance
  float minPositionX = 0.0f;
  float maxPositionX = 0.0f;
  float minPositionY = 0.0f;
  float maxPositionY = 0.0f;
  float minPositionZ = 0.0f;
  float maxPositionZ = 0.0f;

 protected:
  void Start() override;
  void Update() override;
};

}  // namespace Roadmoor

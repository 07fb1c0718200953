#pragma once
// RotateCurve: rocks its node about its own z axis by a curve over a cycle. At creation
// curTime = offSetTime / cycleTime and timeFac = 1 / cycleTime; each step of the general
// hub's update list curTime grows by frame time x timeFac, losing its whole part once past
// 1, and the node turns by rotationCurveZ(curTime) x maxRotationSpeed x frame time degrees.
// It is on the hub while enabled and a game manager exists. A cycleTime of 0 or less does
// not turn.
#include "engine/anim/AnimationCurve.h"
#include "engine/core/Component.h"
#include "engine/core/Node.h"
#include "engine/core/Ref.h"

namespace Roadmoor {

class UpdateManager;

class RotateCurve : public engine::Component {
 public:
  engine::AnimationCurve rotationCurveZ;
  float cycleTime = 0.0f;
  float offSetTime = 0.0f;
  float maxRotationSpeed = 0.0f;

  // Run time.
  float curTime = 0.0f;
  float timeFac = 1.0f;
  engine::Ref<engine::Node> targetTrans;

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  void Step();

  engine::Ref<UpdateManager> hub_;
};

}  // namespace Roadmoor

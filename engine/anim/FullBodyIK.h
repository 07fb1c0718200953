#pragma once
// FullBodyIK: a full-body IK solver for a humanoid: the targets and bend goals of its head,
// pelvis, arms and legs, and its named settings (spine, arms, legs, locomotion).
// What it cannot do: solve; it holds its targets and settings and moves no bone.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {

class FullBodyIK final : public Component {
 public:
  struct Spine {
    Ref<Node> headTarget;
    Ref<Node> pelvisTarget;
    float positionWeight = 1.0f;
    float pelvisPositionWeight = 0.0f;
    float pelvisRotationWeight = 0.0f;
    float neckStiffness = 0.2f;
    float chestClampWeight = 0.5f;
    float maintainPelvisPosition = 0.2f;
  };
  struct Arm {
    Ref<Node> target;
    Ref<Node> bendGoal;
    float bendGoalWeight = 0.0f;
  };
  struct Leg {
    Ref<Node> target;
    Ref<Node> bendGoal;
    float positionWeight = 0.0f;
    float bendGoalWeight = 0.0f;
  };
  struct Locomotion {
    float weight = 0.0f;
  };

  bool plantFeet = false;
  Spine spine;
  Arm leftArm, rightArm;
  Leg leftLeg, rightLeg;
  Locomotion locomotion;
};

}  // namespace engine

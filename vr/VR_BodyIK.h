#pragma once
// The passenger's body bound to the player in VR: the rig's targets (VR_BodyIKReferenceHolder)
// and the marks on the body's pelvis and feet (VR_BodyIKTarget), which
// VR_RMRigReferenceAssigner hands to the body's full-body IK solver.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/data/Reflection.h"

namespace Roadmoor {

class VR_BodyIKReferenceHolder : public engine::Component {
 public:
  engine::Ref<engine::Node> leftHandTarget, leftWristBender, rightHandTarget, rightWristBender, headTarget;

  static void Describe(engine::TypeBuilder<VR_BodyIKReferenceHolder>& t) {
    t.Field("leftHandTarget", &VR_BodyIKReferenceHolder::leftHandTarget)
        .Field("leftWristBender", &VR_BodyIKReferenceHolder::leftWristBender)
        .Field("rightHandTarget", &VR_BodyIKReferenceHolder::rightHandTarget)
        .Field("rightWristBender", &VR_BodyIKReferenceHolder::rightWristBender)
        .Field("headTarget", &VR_BodyIKReferenceHolder::headTarget);
  }
};

class VR_BodyIKTarget : public engine::Component {
 public:
  enum class Type { LeftFoot = 0, RightFoot = 1, Pelvis = 2 };
  Type type = Type::LeftFoot;

  static void Describe(engine::TypeBuilder<VR_BodyIKTarget>& t) { t.Field("type", &VR_BodyIKTarget::type); }
};

}  // namespace Roadmoor

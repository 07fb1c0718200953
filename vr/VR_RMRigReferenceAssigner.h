#pragma once
// VR_RMRigReferenceAssigner: on the passenger container; at Start binds the full-body IK
// solver below it to the rig's targets and to the body's marks, sets the solver's settings
// and lowers the solver's node by BODY_LOWERING. Without a solver or a reference holder it
// warns and leaves the body to its animation.
#include "engine/core/Component.h"

namespace engine {
class FullBodyIK;
}

namespace Roadmoor {

class VR_BodyIKReferenceHolder;

class VR_RMRigReferenceAssigner : public engine::Component {
 public:
  static constexpr float BODY_LOWERING = 0.58f;  // metres, world y

 protected:
  void Start() override;

 private:
  void AssignBodyIKReferences(engine::FullBodyIK& solver, const VR_BodyIKReferenceHolder& holder) const;
  static void AdjustBodyIKSettings(engine::FullBodyIK& solver);
};

}  // namespace Roadmoor

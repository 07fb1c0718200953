/*
 * Wires the body's solver once, at Start: targets first, then weights, then the lowering of its
 * node. Hand and head targets come from the reference holder found in the scene, pelvis and feet
 * from marks in the body's own hierarchy.
 */
#include "vr/VR_RMRigReferenceAssigner.h"

#include <vector>

#include "engine/anim/FullBodyIK.h"
#include "engine/core/Log.h"
#include "engine/core/Node.h"
#include "engine/data/SceneManager.h"
#include "vr/VR_BodyIK.h"

namespace Roadmoor {

void VR_RMRigReferenceAssigner::Start() {
  auto* solver = node().GetComponentInChildren<engine::FullBodyIK>(true);
  const auto* holder = engine::SceneManager::FindObjectOfType<VR_BodyIKReferenceHolder>();
  // Both are checked before the first change, so the solver is never left half bound.
  if (!solver || !holder) {
    engine::Log::Warning("[VR_RMRigReferenceAssigner] Body IK rig or VR_BodyIKReferenceHolder not found: the body keeps its animation");
    return;
  }
  AssignBodyIKReferences(*solver, *holder);
  AdjustBodyIKSettings(*solver);
  // Relative to where the node stands: a world height of 1.00 becomes 0.42, and running this twice
  // would lower the body twice.
  solver->node().SetPosition(solver->node().position() - engine::Vector3(0.0f, BODY_LOWERING, 0.0f));
}

void VR_RMRigReferenceAssigner::AssignBodyIKReferences(engine::FullBodyIK& solver,
                                                       const VR_BodyIKReferenceHolder& holder) const {
  solver.leftArm.target = holder.leftHandTarget;
  solver.leftArm.bendGoal = holder.leftWristBender;
  solver.rightArm.target = holder.rightHandTarget;
  solver.rightArm.bendGoal = holder.rightWristBender;
  solver.spine.headTarget = holder.headTarget;
  // The search starts at the parent, so marks beside this node are found as well as those below
  // it.
  engine::Node& body = node().parent() ? *node().parent() : node();
  std::vector<VR_BodyIKTarget*> targets;
  body.GetComponentsInChildren<VR_BodyIKTarget>(targets, false);
  for (VR_BodyIKTarget* target : targets) {
    // A mark that is switched off leaves the solver's present target for that part as it was.
    if (!target->isActiveAndEnabled()) continue;
    engine::Node& mark = target->node();
    // The first child of a foot mark is its knee's bend goal; without a child the goal is set to
    // null. If two marks share a type, the later one in the list wins.
    engine::Node* bend = mark.childCount() > 0 ? mark.GetChild(0) : nullptr;
    switch (target->type) {
      case VR_BodyIKTarget::Type::Pelvis: solver.spine.pelvisTarget = &mark; break;
      case VR_BodyIKTarget::Type::LeftFoot:
        solver.leftLeg.target = &mark;
        solver.leftLeg.bendGoal = bend;
        break;
      case VR_BodyIKTarget::Type::RightFoot:
        solver.rightLeg.target = &mark;
        solver.rightLeg.bendGoal = bend;
        break;
    }
  }
}

// Overwrites whatever weights the solver had before. For the arms only the bend goal's weight is
// set here.
void VR_RMRigReferenceAssigner::AdjustBodyIKSettings(engine::FullBodyIK& solver) {
  solver.plantFeet = true;
  solver.spine.positionWeight = 1.0f;
  solver.spine.pelvisPositionWeight = 1.0f;
  solver.spine.pelvisRotationWeight = 0.8f;
  solver.spine.neckStiffness = 0.315f;
  solver.spine.chestClampWeight = 1.0f;
  solver.spine.maintainPelvisPosition = 0.95f;
  for (engine::FullBodyIK::Arm* arm : {&solver.leftArm, &solver.rightArm}) arm->bendGoalWeight = 0.6f;
  for (engine::FullBodyIK::Leg* leg : {&solver.leftLeg, &solver.rightLeg}) {
    leg->positionWeight = 1.0f;
    leg->bendGoalWeight = 0.7f;
  }
  solver.locomotion.weight = 1.0f;
}

}  // namespace Roadmoor

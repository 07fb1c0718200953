/*
 * Prepares a ride scene for VR: it resolves scene references, creates canvas targets and binds
 * them to their cameras, and adds the body IK components. FindReferences drives all of this and
 * stops after the base class's part when VR is off. The steps check what is already there, so a
 * repeated call renews the references without adding second copies.
 */
#include "vr/OXR_RideSetup.h"

#include "engine/anim/Animator.h"
#include "engine/anim/FullBodyIK.h"
#include "engine/core/Log.h"
#include "engine/core/Node.h"
#include "engine/data/SceneManager.h"
#include "engine/render/Camera.h"
#include "vr/OXR.h"
#include "vr/VR_RMRigReferenceAssigner.h"

namespace Roadmoor::VR {

void OXR_RideSetup::FindReferences() {
  OXR_SceneSetup::FindReferences();
  if (!OXR::enabled) return;
  engine::Log::Info("[OXR_Setup] RideSetup FindReferences()");
  for (CanvasTargetSetup& setup : canvasTargetSetups) SetupCanvasTarget(setup);
  SetupBodyIK();
}

void OXR_RideSetup::SetupCanvasTarget(CanvasTargetSetup& setup) {
  setup.parent.FindReference();
  setup.camera.FindReference();
  // templateRejected keeps a template without a target from being instantiated and logged again on
  // each later call.
  if (!setup.instantiatedTarget && setup.targetTemplate && !setup.templateRejected) {
    engine::Node* copy =
        engine::SceneManager::Instantiate(*setup.targetTemplate, setup.parent.transformReference.Get());
    OXR_CanvasTarget* target = copy ? copy->GetComponentInChildren<OXR_CanvasTarget>() : nullptr;
    if (!target) {
      setup.templateRejected = true;
      engine::Log::Error(
          "OXR_RideSetup on '" + node().name() + "': its canvas-target template has no OXR_CanvasTarget",
          this);
      if (copy) engine::Object::Destroy(copy);
      return;
    }
    setup.instantiatedTarget = target;
  }
  // Runs on repeated calls too, so the target follows a camera reference that now resolves to
  // another node; an unresolved one clears targetCamera.
  if (OXR_CanvasTarget* target = setup.instantiatedTarget.Get()) {
    engine::Node* cameraNode = setup.camera.transformReference.Get();
    target->targetCamera = cameraNode ? cameraNode->GetComponent<engine::Camera>() : nullptr;
  }
}

void OXR_RideSetup::SetupBodyIK() {
  roadmoorContainer.FindReference();
  engine::Node* container = roadmoorContainer.transformReference.Get();
  // The reference is renewed before this test, so turning useBodyIK off skips only the components.
  if (!container || !useBodyIK) return;
  if (!container->GetComponent<VR_RMRigReferenceAssigner>())
    container->AddComponent<VR_RMRigReferenceAssigner>();
  // One FullBodyIK on the container or below is enough. A new one goes on the node of the animator
  // that was found, and without an animator none is added.
  if (container->GetComponentInChildren<engine::FullBodyIK>()) return;
  if (engine::Animator* animator = container->GetComponentInChildren<engine::Animator>())
    animator->node().AddComponent<engine::FullBodyIK>();
}

}  // namespace Roadmoor::VR

/*
 * Turns the enter and exit reports of a TriggerIntersector into two effects: muting interactions
 * through GameManager, and taking or releasing one show lock on the rig's black box. Awake
 * subscribes and OnDestroy unsubscribes with a delegate built from the same object and method, so
 * the two must change together. Game manager, rig and box are looked up at each report, so one
 * being absent does not stop the other effect.
 */
#include "vr/OXRHeadCollisionController.h"

#include "engine/core/Log.h"
#include "engine/core/Node.h"
#include "engine/physics/Collider.h"
#include "flow/GameManager.h"
#include "vr/OXR.h"
#include "vr/OXR_Rig.h"

namespace Roadmoor::VR {

void OXRHeadCollisionController::Awake() {
  if (!OXR::enabled) {
    engine::Object::Destroy(node().GetComponent<engine::BoxCollider>());
    engine::Object::Destroy(node().GetComponent<engine::Rigidbody>());
    engine::Object::Destroy(this);
    return;
  }
  if (!triggerIntersector) {
    engine::Log::Info(node().name() + " didn't have a TriggerIntersector. Adding one automatically.");
    triggerIntersector = &node().AddComponent<TriggerIntersector>();
  }
  triggerIntersector->OnIsInTriggerChanged.AddListener(
      engine::Delegate<void(bool)>(this, &OXRHeadCollisionController::OnIsInTriggerChanged));
}

void OXRHeadCollisionController::OnDestroy() {
  if (triggerIntersector)
    triggerIntersector->OnIsInTriggerChanged.RemoveListener(
        engine::Delegate<void(bool)>(this, &OXRHeadCollisionController::OnIsInTriggerChanged));
}

void OXRHeadCollisionController::OnIsInTriggerChanged(bool isInTrigger) {
  if (GameManager::IsInstantiated()) {
    if (isInTrigger) GameManager::Instance()->MuteInteractionsAndHideCrosshair();
    else GameManager::Instance()->UnmuteInteractionsAndShowCrosshair();
  }
  const OXR_Rig* rig = OXR_Rig::staticRig.Get();
  OXRBlackBackgroundBox* box = rig ? rig->blackBackgroundBox.Get() : nullptr;
  if (!box) return;
  // An exit releases one lock, as its entry took one, so a box that another caller also holds
  // stays shown: of two locks, Hide leaves one.
  if (isInTrigger) box->Show(fadeDuration);
  else box->Hide(fadeDuration);
}

}  // namespace Roadmoor::VR

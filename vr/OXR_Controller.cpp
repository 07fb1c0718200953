/*
 * The input callbacks flip isPerforming, and Update turns that flag into the node's visibility.
 * Subscriptions last from Awake to OnDestroy, so the flag follows the action even while the
 * component is disabled.
 */
#include "vr/OXR_Controller.h"

#include "engine/core/Node.h"
#include "engine/core/Time.h"

namespace Roadmoor::VR {

void OXR_Controller::Awake() {
  action_ = controllerAction ? controllerAction->action() : nullptr;
  if (!action_) return;
  action_->performed += {this, &OXR_Controller::OnPerformed};
  action_->canceled += {this, &OXR_Controller::OnCanceled};
}

void OXR_Controller::OnDestroy() {
  if (!action_) return;
  action_->performed -= {this, &OXR_Controller::OnPerformed};
  action_->canceled -= {this, &OXR_Controller::OnCanceled};
}

void OXR_Controller::Update() {
  if (isPerforming) {
    nonPerformingTimer = 0.0f;
    if (sceneNodeToDisable) sceneNodeToDisable->SetActive(true);
    return;
  }
  nonPerformingTimer += engine::Time::deltaTime();
  // The timer also runs from the start, so an action never held hides the node after
  // disableAfterSeconds too.
  if (nonPerformingTimer >= disableAfterSeconds && sceneNodeToDisable) sceneNodeToDisable->SetActive(false);
}

}  // namespace Roadmoor::VR

/*
 * Invoke checks the inputs, then takes one of three ways: ForceFlat on a flat screen, HintInVr for
 * the hint in VR, or straight to the finish. A motion comes back later through FinishedCallback
 * and a hint through the follower's look event, and both lead to OnFinishedForcing, which unmutes,
 * rests the node and fires. Bad inputs and a missing controller skip that method and leave and
 * fire directly, so they never unmute.
 */
#include "narrative_nodes/ForceCameraNarrativeNode.h"

#include "flow/GameManager.h"
#include "framework/logging/Dbg.h"
#include "interaction/RegisteredTransform.h"
#include "narrative_nodes/NodeValueCheck.h"
#include "presentation/cameras/CameraManager.h"
#include "vr/OXR.h"
#include "vr/VR_LookDirectionFollower.h"

namespace Roadmoor {

namespace {

GameManager* Game() { return GameManager::IsInstantiated() ? GameManager::Instance() : nullptr; }

}  // namespace

// The look event holds a plain pointer to this node, so it has to be removed here; the
// controller's callback needs no such step because it holds a weak one.
ForceCameraNarrativeNode::~ForceCameraNarrativeNode() { StopListeningToTheLook(); }

void ForceCameraNarrativeNode::DeclarePorts() {
  cameraAction_ = &AddValueIn<CameraAction>("CameraAction");
  hold_ = &AddValueIn<bool>("Stop Camera Movement till cancelled ");
  movementTime_ = &AddValueIn<float>("Movement Time");
  transformKey_ = &AddValueIn<std::string>("Transform Key");
  turnDirection_ = &AddValueIn<PlayerCameraController::TurnDirection>("Turn Direction");
  doNotUnmute_ = &AddValueIn<bool>("Do not unmute interactions after returning control.");
  useVisualHint_ = &AddValueIn<bool>("Use Visual Hint System if in VR");
  out_ = &AddFlowOut("Out");
  flowIn = &AddFlowIn("In", this, &ForceCameraNarrativeNode::Invoke);
}

void ForceCameraNarrativeNode::Invoke(engine::graph::FlowSignal signal) {
  Enter(signal);
  const CameraAction action = cameraAction_->Value();
  // Done before the VR test, so bad values are turned away there too, and before this call has
  // muted or moved anything.
  if (!CheckEnumValue(*this, "CameraAction", action, CameraAction::returnControlToPlayer) ||
      !CheckEnumValue(*this, "Turn Direction", turnDirection_->Value(),
                      PlayerCameraController::TurnDirection::Right_Turn) ||
      !CheckFiniteValue(*this, "Movement Time", movementTime_->Value())) {
    Leave();
    out_->Fire(flow);
    return;
  }
  if (!VR::OXR::enabled) {
    ForceFlat(action);
  } else if (useVisualHint_->Value()) {
    HintInVr();
  } else {
    OnFinishedForcing();
  }
}

void ForceCameraNarrativeNode::ForceFlat(CameraAction action) {
  auto* game = Game();
  auto* cameras = game ? game->CameraManager() : nullptr;
  controller = cameras ? cameras->currentPlayerCameraController.Get() : nullptr;
  if (!controller) {
    Tarnwick::Dbg::LogError("No PlayerCameraController currently set.");
    Leave();
    out_->Fire(flow);
    return;
  }
  const float time = movementTime_->Value();
  const auto direction = turnDirection_->Value();
  switch (action) {
    case CameraAction::startRotation:
    case CameraAction::startMovement: {
      game->MuteInteractionsFromGraph();
      targetTransform = GetFirstRegisteredTransform();
      if (!targetTransform) return;
      // Set before the motion starts, so that even one that ends at once finds its listener. A
      // hold of true passes false, which keeps control from the player.
      SetReturnPlayerControlOnFinish(!hold_->Value());
      const engine::Node* anchor = &targetTransform->self();
      if (action == CameraAction::startRotation) {
        controller->StartForcedRotation(anchor, time, FinishedCallback(), direction);
      } else {
        controller->StartForcedTransformation(anchor, time, FinishedCallback(), direction);
      }
      break;
    }
    case CameraAction::returnToOriginalPosition:
      SetReturnPlayerControlOnFinish(!hold_->Value());
      controller->StartReturningToOriginalPosition(time, FinishedCallback(), direction);
      break;
    case CameraAction::returnControlToPlayer:
      // No motion runs here, so no callback would come; the finish is called by hand.
      controller->SetPlayerControl(true);
      OnFinishedForcing();
      break;
  }
}

void ForceCameraNarrativeNode::HintInVr() {
  targetTransform = GetFirstRegisteredTransform();
  auto* follower = VR_LookDirectionFollower::staticInstance.Get();
  if (!targetTransform || !follower) {
    OnFinishedForcing();
    return;
  }
  follower->ActivateIndicator(&targetTransform->self(), true);
  // A look at 0.65 falls within 0.3..0.7 but outside the usual 0.4..0.6, so the wider range
  // accepts it sooner.
  follower->topLeftRange = 0.7f;
  follower->bottomRightRange = 0.3f;
  follower->onPlayerLookAt += {this, &ForceCameraNarrativeNode::OnFinishedForcingLookAtEvent};
  // Records that the listener was added, so StopListeningToTheLook removes it only then.
  listeningToTheLook_ = true;
}

RegisteredTransform* ForceCameraNarrativeNode::GetFirstRegisteredTransform() const {
  const std::string key = transformKey_->Value();
  const auto transforms = GameManager::FindAssets<RegisteredTransform>(key);
  if (transforms.empty()) {
    Tarnwick::Dbg::LogError("Registered transform " + key + " not found! Cannot force camera to this object");
    return nullptr;
  }
  // Only logged: the first match is still used.
  if (transforms.size() > 1)
    Tarnwick::Dbg::LogError("Multiple transforms " + key + " found! May cause problems by force camera");
  return transforms.front().Get();
}

void ForceCameraNarrativeNode::SetReturnPlayerControlOnFinish(bool value) {
  // Without this, listeners would pile up: one left by a motion without hold would give control
  // back at the end of a later motion with hold.
  controller->onStoppedForcingMovement.RemoveAllListeners();
  // Captures the controller and the value, not the node, so it still works once the node is gone;
  // a destroyed controller is skipped.
  controller->onStoppedForcingMovement.AddListener(engine::Delegate<void()>([released = controller, value] {
    if (auto* live = released.Get()) live->SetPlayerControl(value);
  }));
}

PlayerCameraController::Callback ForceCameraNarrativeNode::FinishedCallback() const {
  return [alive = std::weak_ptr<ForceCameraNarrativeNode*>(alive_)] {
    if (const auto node = alive.lock()) (*node)->OnFinishedForcing();
  };
}

void ForceCameraNarrativeNode::OnFinishedForcing() {
  // With the hold set, startMovement gives false and interactions stay muted, while
  // returnControlToPlayer gives true and unmutes them. The ports are read at the finish, not at
  // the start.
  const bool released = !hold_->Value() || cameraAction_->Value() == CameraAction::returnControlToPlayer;
  if (!doNotUnmute_->Value() && released)
    if (auto* game = Game()) game->UnmuteInteractionsFromGraph();
  Leave();
  out_->Fire(flow);
}

void ForceCameraNarrativeNode::OnFinishedForcingLookAtEvent() {
  // Comes first, so a further look cannot finish the node a second time.
  StopListeningToTheLook();
  if (auto* follower = VR_LookDirectionFollower::staticInstance.Get()) {
    follower->topLeftRange = 0.6f;
    follower->bottomRightRange = 0.4f;
    follower->DeactivateIndicator();
  }
  OnFinishedForcing();
}

void ForceCameraNarrativeNode::StopListeningToTheLook() {
  auto* follower = VR_LookDirectionFollower::staticInstance.Get();
  if (listeningToTheLook_ && follower)
    follower->onPlayerLookAt -= {this, &ForceCameraNarrativeNode::OnFinishedForcingLookAtEvent};
  // Cleared even when the follower is gone, since its event went with it; calling this again then
  // does nothing.
  listeningToTheLook_ = false;
}

}  // namespace Roadmoor

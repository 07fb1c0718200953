#pragma once
// ForceCameraNarrativeNode ("Force Camera"): takes the player's look on a flat screen and
// gives it back. From "In" the node is Running until it finishes (OnFinishedForcing), which
// unmutes interactions from the graph unless "Do not unmute interactions after returning
// control." is set or the camera stays held (the hold, except for returnControlToPlayer),
// rests the node and fires "Out" with the signal of "In".
//   startRotation / startMovement  mute interactions from the graph, then turn to or move to
//       the first transform registered under "Transform Key" over "Movement Time"; without
//       one the node stays Running, muted, and never fires
//   returnToOriginalPosition       the way back over "Movement Time"
//   returnControlToPlayer          control back at once
// Before each motion the controller's movement-finished listeners are replaced by one that
// gives control back unless "Stop Camera Movement till cancelled " (a forced rotation raises
// no movement-finished event, so after one the camera stays held until a later release).
// No player camera controller: "No PlayerCameraController currently set." and "Out" at once.
// In VR no camera is forced: with "Use Visual Hint System if in VR" the look-direction arrow
// points at the anchor as a look-at event, with the look ranges widened to 0.3..0.7 until the
// player looks (then 0.4..0.6 again and the arrow hidden); otherwise, or without an anchor
// or follower, it finishes at once.
// Ports: "CameraAction", "Stop Camera Movement till cancelled ", "Movement Time",
// "Transform Key", "Turn Direction", "Do not unmute interactions after returning control.",
// "Use Visual Hint System if in VR", "Out", "In".
#include <memory>
#include <string>

#include "engine/core/Ref.h"
#include "narrative/nodes/UpdateNarrativeNode.h"
#include "presentation/cameras/PlayerCameraController.h"

namespace Roadmoor {

class RegisteredTransform;

class ForceCameraNarrativeNode : public UpdateNarrativeNode {
 public:
  enum class CameraAction {
    startRotation = 0,
    startMovement = 1,
    returnToOriginalPosition = 2,
    returnControlToPlayer = 3
  };

  ~ForceCameraNarrativeNode() override;

  void Invoke(engine::graph::FlowSignal flow);
  // The first transform registered under "Transform Key"; logs when there is none or more.
  [[nodiscard]] RegisteredTransform* GetFirstRegisteredTransform() const;
  void OnFinishedForcing();
  void OnFinishedForcingLookAtEvent();
  void SetReturnPlayerControlOnFinish(bool value);

 protected:
  void DeclarePorts() override;
  void OnUpdate() override {}

 private:
  void ForceFlat(CameraAction action);
  void HintInVr();
  [[nodiscard]] PlayerCameraController::Callback FinishedCallback() const;
  void StopListeningToTheLook();

  engine::graph::ValueInPort<CameraAction>* cameraAction_ = nullptr;
  engine::graph::ValueInPort<bool>* hold_ = nullptr;
  engine::graph::ValueInPort<float>* movementTime_ = nullptr;
  engine::graph::ValueInPort<std::string>* transformKey_ = nullptr;
  engine::graph::ValueInPort<PlayerCameraController::TurnDirection>* turnDirection_ = nullptr;
  engine::graph::ValueInPort<bool>* doNotUnmute_ = nullptr;
  engine::graph::ValueInPort<bool>* useVisualHint_ = nullptr;
  engine::graph::FlowOutPort* out_ = nullptr;

  engine::Ref<PlayerCameraController> controller;
  engine::Ref<RegisteredTransform> targetTransform;
  bool listeningToTheLook_ = false;
  // The controller may outlive the graph: its callback reaches the node only while it lives.
  std::shared_ptr<ForceCameraNarrativeNode*> alive_ = std::make_shared<ForceCameraNarrativeNode*>(this);
};

}  // namespace Roadmoor

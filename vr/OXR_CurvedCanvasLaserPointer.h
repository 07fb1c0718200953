#pragma once
// OXR_CurvedCanvasLaserPointer: a controller's laser pointer; its node's parent is the hand.
// Both hands carry one and each casts its ray every frame, but only the prioritised one
// drives the ray handlers: a hand whose visual-aid button alone is held, else the hand that
// moved more strongly of late (the echo of its motion), else, both hands still, the one that
// had priority last (lastPrioritizedPointer, also read by whoever follows the player's hand).
// Update (frame step 4), in order: cast; the echo decays by the physics step times
// impulseDecayPerSecond; the position and rotation impulses of impulseTransform's local pose
// since the last frame; the echo rises to their sum; priority; the beam shows only on the
// prioritised hand with its visual-aid button held; the prioritised pointer draws its beam
// and hands its ray and button (a fingertip touching what the ray hits is a press) to its
// handlers; every listed handler then gets OnUpdate (ride-only ones while a ride runs).
// The ride-only handlers are reset at every ride quit. Main thread only; the input actions'
// callbacks only set the button flags.
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/data/Reflection.h"
#include "engine/input/actions/InputAction.h"
#include "engine/input/actions/InputActionReference.h"
#include "vr/CurvedCanvasLaserBeam.h"
#include "vr/OXR_CurvedCanvasLaserPointer_ImpulseConfig.h"
#include "vr/RayInteractionHandlerBase.h"
#include "vr/RaycastResult.h"

namespace Roadmoor::VR {

class OXR_CurvedCanvasLaserPointer : public engine::Component {
 public:
  static inline engine::Ref<OXR_CurvedCanvasLaserPointer> lastPrioritizedPointer;

  // Set in the editor.
  std::shared_ptr<engine::actions::InputActionReference> activateAction;
  std::shared_ptr<engine::actions::InputActionReference> useVisualAidAction;
  engine::Ref<CurvedCanvasLaserBeam> laserVisuals;
  std::vector<engine::Ref<RayInteractionHandlerBase>> interactionHandlers;
  engine::Ref<OXR_CurvedCanvasLaserPointer> otherPointer;
  float maxRayLength = 10000.0f;
  std::shared_ptr<OXR_CurvedCanvasLaserPointer_ImpulseConfig> impulseConfig;
  // Defaults to the pointer's own node.
  engine::Ref<engine::Node> impulseTransform;

  // Run time.
  bool isActivateButtonPressed = false;
  bool isVisualAidButtonPressed = false;
  bool isVisualAidActive = false;
  engine::Vector3 lastImpulsePosition{0.0f};
  engine::Quaternion lastImpulseRotation{1.0f, 0.0f, 0.0f, 0.0f};
  float positionImpulse = 0.0f;
  float rotationImpulse = 0.0f;
  float totalImpulse = 0.0f;
  float impulseEcho = 0.0f;
  bool isPointerPrioritized = false;

  // A physics ray against the curved canvases' layers; a length not above 0 or not finite
  // hits nothing. isSelection: the hit canvas has a selectable element under its pointer.
  static RaycastResult CastRay(const engine::Ray& ray, float length);
  [[nodiscard]] bool CheckIfHighestPriorityPointer() const;
  void SetVisualAidActive(bool active);
  void ResetImpulseTracking();
  void UpdatePositionImpulse();
  void UpdateRotationImpulse();

  void OnActivatePerformed(const engine::actions::InputAction::CallbackContext& context);
  void OnActivateCanceled(const engine::actions::InputAction::CallbackContext& context);
  void OnVisualAidPerformed(const engine::actions::InputAction::CallbackContext& context);
  void OnVisualAidCanceled(const engine::actions::InputAction::CallbackContext& context);

  static void Describe(engine::TypeBuilder<OXR_CurvedCanvasLaserPointer>& t);

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;
  void OnDestroy() override;

 private:
  // The asset, or its defaults when none is set.
  [[nodiscard]] const OXR_CurvedCanvasLaserPointer_ImpulseConfig& config() const;
  [[nodiscard]] static bool IsStill(const OXR_CurvedCanvasLaserPointer& pointer);
  void OnRideStarted() {}
  void OnRideQuit();
  void Subscribe(const std::shared_ptr<engine::actions::InputActionReference>& reference,
                 std::shared_ptr<engine::actions::InputAction>& subscribed,
                 void (OXR_CurvedCanvasLaserPointer::*performed)(const engine::actions::InputAction::CallbackContext&),
                 void (OXR_CurvedCanvasLaserPointer::*canceled)(const engine::actions::InputAction::CallbackContext&));
  void Unsubscribe(std::shared_ptr<engine::actions::InputAction>& subscribed,
                   void (OXR_CurvedCanvasLaserPointer::*performed)(const engine::actions::InputAction::CallbackContext&),
                   void (OXR_CurvedCanvasLaserPointer::*canceled)(const engine::actions::InputAction::CallbackContext&));

  std::shared_ptr<engine::actions::InputAction> activate_;
  std::shared_ptr<engine::actions::InputAction> visualAid_;
  bool reportedMissingActions_ = false;
};

}  // namespace Roadmoor::VR

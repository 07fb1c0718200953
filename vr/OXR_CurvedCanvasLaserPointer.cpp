/*
 * Turns one hand's pose and two buttons into calls on the ray handlers. Enabling binds the input
 * actions to the button flags; each Update then measures motion against the pose stored by the one
 * before, settles priority against otherPointer and shares the outcome through the static
 * lastPrioritizedPointer. The hands update one after the other, so the second compares itself with
 * values the first has already refreshed. Ride events stay bound for the component's whole life,
 * the button actions only while it is enabled.
 */
#include "vr/OXR_CurvedCanvasLaserPointer.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/Node.h"
#include "engine/core/Time.h"
#include "engine/physics/Physics.h"
#include "engine/ui/CurvedUIInputModule.h"
#include "engine/ui/CurvedUISettings.h"
#include "engine/ui/Selectable.h"
#include "flow/GameManager.h"

namespace Roadmoor::VR {

namespace {

using Context = engine::actions::InputAction::CallbackContext;

// Below this the fingertip touches what the ray hits.
constexpr float kLaserFingerTipPressDistance = 0.025f;

// The angle between two rotations in degrees; 0 for rotations equal within the engine's
// tolerance.
float LaserRotationAngle(const engine::Quaternion& a, const engine::Quaternion& b) {
  // For unit quaternions the dot product is the cosine of half the angle between them. A quarter
  // turn gives about 0.7071, whose arc cosine is 45 degrees, doubled to 90. The absolute value
  // treats q and -q as the same rotation, and the minimum keeps rounding from pushing acos out of
  // its domain.
  const float dot = glm::dot(a, b);
  // The arc cosine is steep near 1, so rounding noise would read as a turn. This cut-off drops
  // turns below roughly 0.16 degrees.
  if (dot > 1.0f - 1e-6f) return 0.0f;
  return glm::degrees(2.0f * std::acos(std::min(std::abs(dot), 1.0f)));
}

}  // namespace

RaycastResult OXR_CurvedCanvasLaserPointer::CastRay(const engine::Ray& ray, float length) {
  RaycastResult result;
  // Leaves before the physics query with the default result; the negated comparison is also true
  // for NaN.
  if (!(length > 0.0f) || !std::isfinite(length)) return result;
  engine::RaycastHit hit;
  if (!engine::Physics::Raycast(ray.origin, ray.direction, hit, length, engine::CurvedUIInputModule::RaycastLayerMask))
    return result;
  result.wasHit = true;
  result.hit = hit;
  // A collider with no curved canvas on or above its node is still a hit, but isSelection keeps
  // its default.
  if (const auto* canvas = hit.collider->node().GetComponentInParent<engine::CurvedUISettings>()) {
    // Static so that its storage is reused from call to call. Both hands share it, so casts must
    // not overlap.
    static std::vector<engine::Node*> underPointer;
    engine::CurvedUIInputModule::GetObjectsUnderPointer(*canvas, underPointer);
    result.isSelection = std::any_of(underPointer.begin(), underPointer.end(), [](const engine::Node* object) {
      return object && object->GetComponent<engine::Selectable>();
    });
  }
  return result;
}

const OXR_CurvedCanvasLaserPointer_ImpulseConfig& OXR_CurvedCanvasLaserPointer::config() const {
  // One shared instance, built on first use, so callers get a valid reference and need no null
  // check.
  static const OXR_CurvedCanvasLaserPointer_ImpulseConfig defaults;
  return impulseConfig ? *impulseConfig : defaults;
}

void OXR_CurvedCanvasLaserPointer::Awake() {
  if (!impulseConfig)
    engine::Log::Warning("OXR_CurvedCanvasLaserPointer on '" + node().name() +
                             "' has no impulse config: it uses the asset's defaults",
                         this);
  // Bound here and not in OnEnable, so a ride that ends while the pointer is disabled still resets
  // its handlers.
  GameManager::OnStartRide += {this, &OXR_CurvedCanvasLaserPointer::OnRideStarted};
  GameManager::OnQuitRide += {this, &OXR_CurvedCanvasLaserPointer::OnRideQuit};
}

void OXR_CurvedCanvasLaserPointer::OnDestroy() {
  GameManager::OnStartRide -= {this, &OXR_CurvedCanvasLaserPointer::OnRideStarted};
  GameManager::OnQuitRide -= {this, &OXR_CurvedCanvasLaserPointer::OnRideQuit};
}

void OXR_CurvedCanvasLaserPointer::OnRideQuit() {
  for (const auto& ref : interactionHandlers)
    if (RayInteractionHandlerBase* handler = ref.Get(); handler && handler->activeOnlyDuringRide) handler->Reset();
  // The game manager empties the event before it raises it, and the pointers outlive rides
  // on the rig: listen again for the next ride's quit (once, however the event was raised).
  GameManager::OnQuitRide -= {this, &OXR_CurvedCanvasLaserPointer::OnRideQuit};
  GameManager::OnQuitRide += {this, &OXR_CurvedCanvasLaserPointer::OnRideQuit};
}

void OXR_CurvedCanvasLaserPointer::Subscribe(
    const std::shared_ptr<engine::actions::InputActionReference>& reference,
    std::shared_ptr<engine::actions::InputAction>& subscribed, void (OXR_CurvedCanvasLaserPointer::*performed)(const Context&),
    void (OXR_CurvedCanvasLaserPointer::*canceled)(const Context&)) {
  // The resolved action is stored so that Unsubscribe removes the handlers from the action they
  // were added to, even if the reference has been changed since.
  subscribed = reference ? reference->action() : nullptr;
  if (!subscribed) return;
  subscribed->performed += {this, performed};
  subscribed->canceled += {this, canceled};
}

void OXR_CurvedCanvasLaserPointer::Unsubscribe(std::shared_ptr<engine::actions::InputAction>& subscribed,
                                               void (OXR_CurvedCanvasLaserPointer::*performed)(const Context&),
                                               void (OXR_CurvedCanvasLaserPointer::*canceled)(const Context&)) {
  if (!subscribed) return;
  subscribed->performed -= {this, performed};
  subscribed->canceled -= {this, canceled};
  // Clearing it makes a second call do nothing; the next OnEnable resolves the reference afresh.
  subscribed.reset();
}

void OXR_CurvedCanvasLaserPointer::OnEnable() {
  Subscribe(activateAction, activate_, &OXR_CurvedCanvasLaserPointer::OnActivatePerformed,
            &OXR_CurvedCanvasLaserPointer::OnActivateCanceled);
  Subscribe(useVisualAidAction, visualAid_, &OXR_CurvedCanvasLaserPointer::OnVisualAidPerformed,
            &OXR_CurvedCanvasLaserPointer::OnVisualAidCanceled);
  // Reported once per pointer, not at every enable.
  if (!reportedMissingActions_ && (!activate_ || !visualAid_)) {
    reportedMissingActions_ = true;
    if (!activate_)
      engine::Log::Error("OXR_CurvedCanvasLaserPointer on '" + node().name() +
                             "' has no click action: its button stays up",
                         this);
    if (!visualAid_)
      engine::Log::Error("OXR_CurvedCanvasLaserPointer on '" + node().name() +
                             "' has no visual-aid action: its button stays up",
                         this);
  }
  // Must come before ResetImpulseTracking, which takes its starting pose from this node.
  if (!impulseTransform) impulseTransform = &node();
  ResetImpulseTracking();
}

void OXR_CurvedCanvasLaserPointer::OnDisable() {
  Unsubscribe(activate_, &OXR_CurvedCanvasLaserPointer::OnActivatePerformed,
              &OXR_CurvedCanvasLaserPointer::OnActivateCanceled);
  Unsubscribe(visualAid_, &OXR_CurvedCanvasLaserPointer::OnVisualAidPerformed,
              &OXR_CurvedCanvasLaserPointer::OnVisualAidCanceled);
}

void OXR_CurvedCanvasLaserPointer::OnActivatePerformed(const Context&) { isActivateButtonPressed = true; }
void OXR_CurvedCanvasLaserPointer::OnActivateCanceled(const Context&) { isActivateButtonPressed = false; }
void OXR_CurvedCanvasLaserPointer::OnVisualAidPerformed(const Context&) { isVisualAidButtonPressed = true; }
void OXR_CurvedCanvasLaserPointer::OnVisualAidCanceled(const Context&) { isVisualAidButtonPressed = false; }

void OXR_CurvedCanvasLaserPointer::ResetImpulseTracking() {
  if (const engine::Node* tracked = impulseTransform.Get()) {
    // Starting from the present pose keeps movement made while disabled from counting as one large
    // impulse in the next Update.
    lastImpulsePosition = tracked->localPosition();
    lastImpulseRotation = tracked->localRotation();
  }
  impulseEcho = 0.0f;
  // Fills only an empty reference: the first pointer enabled wins the tie between two still hands,
  // and enabling the second does not take that away.
  if (!lastPrioritizedPointer) lastPrioritizedPointer = this;
}

void OXR_CurvedCanvasLaserPointer::UpdatePositionImpulse() {
  const engine::Node* tracked = impulseTransform.Get();
  if (!tracked) return;
  // The local pose leaves out the parents' movement, so being carried along by the rig does not
  // count as moving the hand.
  const float moved = glm::distance(tracked->localPosition(), lastImpulsePosition);
  lastImpulsePosition = tracked->localPosition();
  // With the default config, 0.03 m in one frame gives 0.03 / 1.0 = 0.03 impulses, and more than a
  // metre is capped at 1.
  positionImpulse = engine::Clamp(std::abs(moved / config().meterPerImpulse), 0.0f, config().positionImpulseLimit);
}

void OXR_CurvedCanvasLaserPointer::UpdateRotationImpulse() {
  const engine::Node* tracked = impulseTransform.Get();
  if (!tracked) return;
  const float turned = LaserRotationAngle(lastImpulseRotation, tracked->localRotation());
  lastImpulseRotation = tracked->localRotation();
  // With the default config, a turn of 9 degrees in one frame gives 9 / 90 = 0.1 impulses.
  rotationImpulse = engine::Clamp(std::abs(turned / config().degreePerImpulse), 0.0f, config().rotationImpulseLimit);
}

bool OXR_CurvedCanvasLaserPointer::IsStill(const OXR_CurvedCanvasLaserPointer& pointer) {
  // Each hand is judged by its own config; an echo exactly at the threshold is not still.
  return pointer.impulseEcho < pointer.config().impulseThreshold;
}

bool OXR_CurvedCanvasLaserPointer::CheckIfHighestPriorityPointer() const {
  const OXR_CurvedCanvasLaserPointer* other = otherPointer.Get();
  // Without another hand there is nothing to compete with.
  if (!other) return true;
  // If just one hand holds its visual-aid button, that settles it. Both held or both free falls
  // through to motion.
  if (isVisualAidButtonPressed != other->isVisualAidButtonPressed) return isVisualAidButtonPressed;
  // Keeping the last holder stops tracking noise below the threshold from passing priority back
  // and forth.
  if (IsStill(*this) && IsStill(*other)) return lastPrioritizedPointer.Get() == this;
  // With echoes of 0.12 and 0.004 and a threshold of 0.01, only the second hand is still, so the
  // comparison decides for the first.
  return impulseEcho > other->impulseEcho;
}

void OXR_CurvedCanvasLaserPointer::SetVisualAidActive(bool active) {
  isVisualAidActive = active;
  if (CurvedCanvasLaserBeam* beam = laserVisuals.Get()) beam->node().SetActive(active);
}

void OXR_CurvedCanvasLaserPointer::Update() {
  const engine::Ray ray{node().position(), node().forward()};
  const RaycastResult result = CastRay(ray, maxRayLength);

  // Decay comes before this frame's motion is added, so fresh motion counts in full. With a
  // physics step of 0.02 s and the default 0.5, each frame takes off 0.01: an echo of 0.105 in a
  // resting hand drops below the 0.01 threshold on the tenth frame.
  impulseEcho -= engine::Time::fixedDeltaTime() * config().impulseDecayPerSecond;
  UpdatePositionImpulse();
  UpdateRotationImpulse();
  totalImpulse = positionImpulse + rotationImpulse;
  // The echo jumps up at once but sinks gradually. As the impulses are not negative under the
  // default limits, this also stops the decay at zero.
  if (impulseEcho < totalImpulse) impulseEcho = totalImpulse;

  isPointerPrioritized = CheckIfHighestPriorityPointer();
  // Priority is lost only to an existing other pointer, so this does not store an empty reference.
  lastPrioritizedPointer = isPointerPrioritized ? this : otherPointer.Get();
  SetVisualAidActive(isPointerPrioritized && isVisualAidButtonPressed);

  if (isPointerPrioritized) {
    CurvedCanvasLaserBeam* beam = laserVisuals.Get();
    if (beam) beam->UpdateVisuals(result, isActivateButtonPressed);
    // A fingertip at 0.02 presses without the button; at exactly 0.025, or without a beam, the
    // button alone decides.
    const bool buttonActive =
        beam && beam->fingerTipDistance < kLaserFingerTipPressDistance ? true : isActivateButtonPressed;
    for (const auto& ref : interactionHandlers)
      if (RayInteractionHandlerBase* handler = ref.Get()) handler->SetRayAndButton(ray, buttonActive);
  }

  // Asking IsInstantiated first means that Instance is not called without a manager, which counts
  // as no ride.
  const GameManager* manager = GameManager::IsInstantiated() ? GameManager::Instance() : nullptr;
  const bool rideRunning = manager && manager->isRideRunning;
  // Outside the priority branch, so the losing hand's handlers update as well, though they were
  // given no ray this frame.
  for (const auto& ref : interactionHandlers)
    if (RayInteractionHandlerBase* handler = ref.Get(); handler && (!handler->activeOnlyDuringRide || rideRunning))
      handler->OnUpdate();
}

void OXR_CurvedCanvasLaserPointer::Describe(engine::TypeBuilder<OXR_CurvedCanvasLaserPointer>& t) {
  using P = OXR_CurvedCanvasLaserPointer;
  // The default given for maxRayLength repeats the member's initialiser; change both together.
  t.Field("activateAction", &P::activateAction)
      .Field("useVisualAidAction", &P::useVisualAidAction)
      .Field("laserVisuals", &P::laserVisuals)
      .Field("interactionHandlers", &P::interactionHandlers)
      .Field("otherPointer", &P::otherPointer)
      .Field("maxRayLength", &P::maxRayLength, 10000.0f)
      .Field("impulseConfig", &P::impulseConfig)
      .Field("impulseTransform", &P::impulseTransform);
}

}  // namespace Roadmoor::VR

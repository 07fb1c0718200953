/*
 * Turns look input into a push on the glider's rigid body and turns the resulting velocity back
 * into a visible tilt. Awake collects the references and OnEnable puts Steer on the update hub,
 * but Steer returns at once until InitGliding sets allowMovement. Collecting runs apart from that
 * loop: the collider's trigger event reaches OnTriggerEnter, which takes the object over and then
 * reports it to the puzzle. The two paths share no state except the node itself, under which the
 * collider and body sit.
 */
#include "puzzles/hanggliding/GliderMovement.h"

#include <algorithm>
#include <cmath>

#include "engine/anim/Animator.h"
#include "engine/core/Node.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider.h"
#include "engine/splines/SplineFollower.h"
#include "flow/GameManager.h"
#include "framework/services/ServiceLocator.h"
#include "framework/settings/SettingsService.h"
#include "framework/updates/Hubs.h"
#include "input/InputService.h"
#include "input/RoadmoorPlayerActions.h"
#include "interaction/RegisteredActivateable.h"
#include "presentation/cameras/PlayerCameraController.h"
#include "presentation/motion/DistanceScaler.h"
#include "presentation/motion/MoveTowards.h"
#include "puzzles/hanggliding/HangglidingPuzzle.h"

namespace Roadmoor {
namespace {

// Steering below this length counts as none for the idle timer.
constexpr float GLIDER_IDLE_INPUT = 0.01f;

// The input's direction; none for no input.
engine::Vector2 GliderDirection(const engine::Vector2& input) {
  // Input strength is dropped: (0.3, 0.4) has length 0.5 and becomes (0.6, 0.8), the same push as
  // a full deflection. The length test keeps the division away from zero and also rejects NaN,
  // while isfinite rejects infinity.
  const float length = glm::length(input);
  return length > 1e-5f && std::isfinite(length) ? input / length : engine::Vector2(0.0f);
}

}  // namespace

// Without a service locator both service references stay empty, and Steer then reads the engine's
// axes.
void GliderMovement::Awake() {
  if (Tarnwick::Services::ServiceLocator::IsInstantiated()) {
    const auto* locator = Tarnwick::Services::ServiceLocator::Instance();
    _settingsService = locator->GetService<Tarnwick::Persistence::SettingsService>();
    inputService = locator->GetService<InputService>();
  }
  gliderRigidbody = GetComponent<engine::Rigidbody>();
  puzzle_ = node().GetComponentInParent<HangglidingPuzzle>();
  splineFollower = node().GetComponentInParent<engine::splines::SplineFollower>();
  collider_ = GetComponent<engine::Collider>();
  if (engine::Collider* collider = collider_.Get())
    collider->onTriggerEnter.Add(engine::Delegate<void(engine::Collider&)>(this, &GliderMovement::OnTriggerEnter));
}

void GliderMovement::OnDestroy() {
  if (engine::Collider* collider = collider_.Get())
    collider->onTriggerEnter.Remove(engine::Delegate<void(engine::Collider&)>(this, &GliderMovement::OnTriggerEnter));
}

// The hub is kept in hub_ so that OnDisable unsubscribes from the same one and does nothing if it
// is gone or was never found.
void GliderMovement::OnEnable() {
  if (!UpdateManager::IsInstantiated()) return;
  hub_ = UpdateManager::Instance();
  hub_->onUpdate.Add({this, &GliderMovement::Steer});
}

void GliderMovement::OnDisable() {
  if (UpdateManager* hub = hub_.Get()) hub->onUpdate.Remove({this, &GliderMovement::Steer});
  hub_ = nullptr;
}

void GliderMovement::InitGliding() {
  engine::Ref<RegisteredActivateable> mountain;
  if (GameManager::TryGetAsset<RegisteredActivateable>("R5_Mountain", mountain)) mountain->SetActiveState(false);
  allowMovement = true;
  if (auto* animator = node().GetComponentInChildren<engine::Animator>()) animator->SetEnabled(false);
  if (engine::splines::SplineFollower* follower = splineFollower.Get()) follower->Play();
  if (engine::splines::SplineFollower* follower = objectSpawner.Get()) follower->Play();
  if (PlayerCameraController* camera = cameraController.Get())
    camera->SetClampValues(xAxisLookClampVector, yAxisLookClampVector);
}

void GliderMovement::Steer() {
  if (!allowMovement) return;
  engine::Vector2 input(0.0f);
  if (const InputService* service = inputService.Get()) {
    // Once an input service exists the engine axes are not consulted: missing actions or a missing
    // cameraLook leave the input at zero.
    const RoadmoorPlayerActions* actions = service->PlayerActions();
    if (actions && actions->cameraLook) input = actions->cameraLook->Value();
    const Tarnwick::Persistence::SettingsService* settings = _settingsService.Get();
    const auto* data = settings ? settings->Settings().get() : nullptr;
    if (data && data->gameplaySettings.invertYAxis) input.y = -input.y;
  } else {
    input = {engine::Input::GetAxis("Horizontal"), engine::Input::GetAxis("Vertical")};
  }
  cursorPosition = input;
  const float delta = engine::Time::deltaTime();
  if (glm::length(input) > GLIDER_IDLE_INPUT) {
    timer = 0.0f;
  } else if (timer <= returnTimer) {
    timer += delta;
  }
  engine::Rigidbody* body = gliderRigidbody.Get();
  if (body) body->AddRelativeForce(engine::Vector3(GliderDirection(input) * speed * delta, 0.0f));

  engine::Node& glider = node();
  engine::Vector3 local = glider.localPosition();
  // Only the position is held back: with a limit of 5, x = 5.3 becomes 5 while the body's velocity
  // is left as it is. MaximumMovement must not be negative, because std::clamp needs its lower
  // bound to be no greater than its upper one.
  local.x = std::clamp(local.x, -MaximumMovement.x, MaximumMovement.x);
  local.y = std::clamp(local.y, -MaximumMovement.y, MaximumMovement.y);
  glider.SetLocalPosition(local);

  const engine::Vector3 velocity = body ? body->velocity : engine::Vector3(0.0f);
  // Bank uses the sideways speed in the glider's own axes, pitch the vertical speed as the body
  // stores it. The rotation is built afresh from these two angles, so tilt does not add up over
  // frames and any other local rotation is replaced.
  const float bank = Tilt(glider.InverseTransformDirection(velocity).x);
  const float pitch = Tilt(velocity.y);
  glider.SetLocalRotation(glm::angleAxis(glm::radians(bank), engine::Vector3(0, 0, 1)) *
                          glm::angleAxis(glm::radians(pitch), engine::Vector3(1, 0, 0)));
}

float GliderMovement::Tilt(float velocity) const {
  // A rotationValue of 0 tilts fully at any speed, and not at all without one.
  float share = 0.5f;
  if (rotationValue != 0.0f) share = velocity / rotationValue + 0.5f;
  else if (velocity != 0.0f) share = velocity > 0.0f ? 1.0f : 0.0f;
  // With rotationValue 10, velocity 0 gives share 0.5 and 0 degrees, 2.5 gives 0.75 and -10, and 5
  // or more gives 1 and -20; -5 gives +20. A negative rotationValue reverses the direction of the
  // tilt.
  return glm::mix(FULL_TILT, -FULL_TILT, std::clamp(share, 0.0f, 1.0f));
}

void GliderMovement::OnTriggerEnter(engine::Collider& other) {
  auto* scaler = other.GetComponent<DistanceScaler>();
  if (!scaler) return;
  engine::Node& object = other.node();
  const engine::Ref<engine::Node> ref(&object);
  // This test has to come before any change to the object, since a second pass would triple its
  // scale again and restart its animation.
  if (std::find(collected_.begin(), collected_.end(), ref) != collected_.end()) return;
  collected_.push_back(ref);
  object.SetParent(LookatContainer.Get(), false);
  object.SetLocalPosition(engine::Vector3(0.0f));
  object.SetLocalRotation(engine::QuaternionIdentity());
  scaler->SetEnabled(false);
  if (auto* movement = object.GetComponent<MoveTowards>()) movement->allowMoveTowards = false;
  // The factor applies to whatever scale the object has at contact, so 0.5 becomes 1.5.
  object.SetLocalScale(object.localScale() * 3.0f);
  if (auto* animator = object.GetComponentInChildren<engine::Animator>()) animator->Play("FlyingObjectDisapear");
  if (HangglidingPuzzle* puzzle = puzzle_.Get()) puzzle->AdvanceStage(object);
}

}  // namespace Roadmoor

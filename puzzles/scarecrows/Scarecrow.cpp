/*
 * Turns one scarecrow by accumulating crank angles on its starting rotation, and derives the lean
 * and the lock from a single cosine, Facing. RotateByAngle and IsInLockPosition feed that cosine
 * to Lean, while Lockposition compares it with solveAngle and ends in ForceLocked. Once isLocked
 * is set, further turns leave the rotation alone.
 */
#include "puzzles/scarecrows/Scarecrow.h"

#include <glm/gtc/quaternion.hpp>

#include "engine/anim/Animation.h"
#include "narrative/NarrativeSystemManager.h"
#include "narrative/RideRoot.h"
#include "presentation/audio/SoundEventEmitterExtensions.h"
#include "puzzles/scarecrows/ScarecrowPuzzleController.h"

namespace Roadmoor {

namespace {
constexpr float SCARECROW_DEGREES_PER_RADIAN = 57.29578f;
}  // namespace

void Scarecrow::Awake() {
  animator = node().GetComponent<engine::Animation>();
  startRotation = node().localRotation();
  // Comes last because locking plays a state on the animator found above.
  Lockposition();
}

void Scarecrow::Start() {
  if (NarrativeSystemManager* hub = RideRoot::NarrativeHub()) {
    hub->eventSystem.RegisterAction(LOCK_EVENT, EventCallback(this, &Scarecrow::OnLockEvent));
    lockHandlerRegistered_ = true;
  }
}

void Scarecrow::OnDestroy() {
  // A handler left behind would call a destroyed scarecrow.
  if (!lockHandlerRegistered_) return;
  if (NarrativeSystemManager* hub = RideRoot::NarrativeHub())
    hub->eventSystem.Deregister(LOCK_EVENT, EventCallback(this, &Scarecrow::OnLockEvent));
  lockHandlerRegistered_ = false;
}

// Locks without testing the cosine. The half turn bypasses accumulatedRotationOffest, which no
// longer matters because a locked scarecrow ignores turns.
void Scarecrow::OnLockEvent(const std::string&) {
  node().SetLocalRotation(node().localRotation() * glm::angleAxis(glm::pi<float>(), engine::Vector3(0, 1, 0)));
  ForceLocked();
}

void Scarecrow::Init(ScarecrowPuzzleController* controller) {
  PlayState("Scarecrow_Idle");
  _controller = controller;
}

float Scarecrow::Facing(const engine::Vector3& forward) const {
  const engine::Node* parent = node().parent();
  if (!parent) return 1.0f;
  const engine::Vector3 way = parent->position() - node().position();
  const float length = glm::length(way);
  // A scarecrow standing exactly on its parent has no direction to compare, so it counts as facing
  // and the division by zero is avoided.
  return length > 0.0f ? glm::dot(forward, way / length) : 1.0f;
}

// isTipped limits each animation and sound to one per crossing. With solveAngle at 0.8 the
// crossing lies about 37 degrees off the parent; exact equality changes nothing.
void Scarecrow::Lean(float facing) {
  const ScarecrowPuzzleController* controller = _controller.Get();
  if (facing > solveAngle && !isTipped) {
    PlayState("Scarecrow_Sad");
    if (controller) controller->PlayScarecrowLeanSound(_leanSoundEventEmitter.Get(), false);
    isTipped = true;
  } else if (facing < solveAngle && isTipped) {
    PlayState("Scarecrow_Happy");
    if (controller) controller->PlayScarecrowLeanSound(_leanSoundEventEmitter.Get(), true);
    isTipped = false;
  }
}

void Scarecrow::RotateByAngle(float angle) {
  if (firstInteraction) {
    if (engine::Animation* a = animator.Get()) a->Stop();
    firstInteraction = false;
  }
  if (!isLocked) {
    // Read before the new rotation is written, so the lean below is judged on the facing from
    // before this turn.
    const engine::Vector3 forward = node().forward();
    accumulatedRotationOffest += angle;
    node().SetLocalRotation(startRotation * glm::angleAxis(glm::radians(accumulatedRotationOffest * SCARECROW_DEGREES_PER_RADIAN),
                                                           engine::Vector3(0, 1, 0)));
    Lean(Facing(forward));
  }
  lastFrameAngle = angle;
}

bool Scarecrow::IsInLockPosition() {
  const float facing = Facing();
  Lean(facing);
  return facing > solveAngle;
}

bool Scarecrow::Lockposition() {
  // An already locked scarecrow returns false, so a caller counting successes counts it once.
  if (isLocked || Facing() <= solveAngle) return false;
  ForceLocked();
  return true;
}

void Scarecrow::ForceLocked() {
  isLocked = true;
  PlayState("Scarecrow_VerySad");
  Won = true;
}

void Scarecrow::PlayState(const char* state) const {
  if (engine::Animation* a = animator.Get()) a->Play(state);
}

}  // namespace Roadmoor

/*
 * Switches the ring nodes for aiming and hitting, and places, turns and scales the crosshair each
 * frame. Hit sets isHit and EndHit clears it, so StopAim in between leaves the frozen aim ring
 * visible.
 */
#include "puzzles/shootinggallery/Crosshair.h"

#include "engine/anim/Animator.h"
#include "engine/core/Node.h"

namespace Roadmoor {

namespace {

void ShowRing(const engine::Ref<engine::Node>& node, bool shown) {
  if (engine::Node* n = node.Get()) n->SetActive(shown);
}

engine::Animator* RingAnimator(const engine::Ref<engine::Node>& node) {
  engine::Node* n = node.Get();
  return n ? n->GetComponent<engine::Animator>() : nullptr;
}

}  // namespace

void Crosshair::Activate() {
  ShowRing(ring, false);
  ShowRing(ringAim, false);
  ShowRing(ringAim_Hit, false);
  node().SetActive(true);
}

void Crosshair::StartAim() {
  isAimedAt = true;
  ShowRing(ring, true);
  ShowRing(ringAim, true);
  ShowRing(ringAim_NotHit, true);
}

void Crosshair::StopAim() {
  isAimedAt = false;
  ShowRing(ring, false);
  if (!isHit) ShowRing(ringAim, false);
}

void Crosshair::Hit() {
  ShowRing(ring, false);
  ShowRing(ringAim, true);
  if (engine::Animator* aim = RingAnimator(ringAim)) aim->SetSpeed(0.0f);
  isHit = true;
  ShowRing(ringAim_NotHit, false);
  ShowRing(ringAim_Hit, true);
  if (engine::Animator* hit = RingAnimator(ringAim_Hit)) hit->Play("Crosshair_Hit", -1, 0.0f);
  StartRoutine(EndHit());
}

engine::Routine Crosshair::EndHit() {
  co_await engine::WaitSeconds(HIT_SECONDS);
  isHit = false;
  // Hit stopped this animator; without the reset the next aim would show a frozen ring.
  if (engine::Animator* aim = RingAnimator(ringAim)) aim->SetSpeed(1.0f);
  node().SetActive(false);
}

void Crosshair::Update() {
  const engine::Node* target = lookAtTransform.Get();
  // Moved first, because the facing and the distance below are taken from the new position.
  if (const engine::Node* follow = moveWithTransform.Get()) node().SetPosition(follow->position());
  if (!target) return;
  node().LookAt(target->position());
  // A target 5 units away gives a scale of 0.5, one 10 units away 1.0.
  const float scale = SCALE_PER_DISTANCE * glm::distance(node().position(), target->position());
  node().SetLocalScale(engine::Vector3(scale));
}

}  // namespace Roadmoor

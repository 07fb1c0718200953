/*
 * Keeps a node trailing an offset point beside its target, stepped by the update hub. Start
 * collects the children and may give their animators random controllers; each Step then works out
 * the goal, enforces the hard distance, eases the node towards the goal and may turn the node and
 * its children. The vector v, from goal to node, sets both the easing speed and the children's
 * heading.
 */
#include "presentation/motion/FollowTransform.h"

#include <algorithm>
#include <string>

#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "framework/updates/Hubs.h"

namespace Roadmoor {

void FollowTransform::Start() {
  childList.clear();
  childAnims.clear();
  for (engine::Node* child : node().children()) {
    childList.emplace_back(child);
    childAnims.emplace_back(child->GetComponent<engine::Animator>());
  }
  if (animControllerList.empty()) return;
  engine::Random& random = engine::Random::Shared();
  for (const auto& anim : childAnims) {
    engine::Animator* animator = anim.Get();
    if (!animator) continue;
    const int pick = random.Range(0, static_cast<int>(animControllerList.size()));
    animator->SetRuntimeAnimatorController(animControllerList[static_cast<std::size_t>(pick)]);
    animator->Play("Flying " + std::to_string(random.Range(0, 4)));
  }
}

void FollowTransform::OnEnable() {
  if (!UpdateManager::IsInstantiated()) return;
  // Remembered so that OnDisable removes the callback from the hub it was added to, or does
  // nothing if that hub is gone.
  hub_ = UpdateManager::Instance();
  hub_->onUpdate.Add({this, &FollowTransform::Step});
}

void FollowTransform::OnDisable() {
  if (UpdateManager* hub = hub_.Get()) hub->onUpdate.Remove({this, &FollowTransform::Step});
  hub_ = nullptr;
}

void FollowTransform::Step() {
  const engine::Node* target = targetTrans.Get();
  if (deactivated || !target) return;
  engine::Node& self = *myTrans;
  const engine::Vector3 goal =
      target->position() + offSet.z * target->forward() + offSet.x * target->right() + offSet.y * target->up();
  engine::Vector3 position = self.position();
  engine::Vector3 v = position - goal;
  float distance = glm::length(v);
  // Passing this test means distance is above zero, so the division below is defined. With a hard
  // maximum of 10 and a distance of 25, v shrinks to 0.4 of its length.
  if (distance > std::max(hardMaxDistance, 0.0f)) {
    // Held at the hard maximum on its own side of the goal.
    position = goal + v * (std::max(hardMaxDistance, 0.0f) / distance);
    v = position - goal;
    distance = glm::length(v);
  }
  if (distance < minDistance) {
    // Written even on this early return, since the hard limit may just have moved the position.
    self.SetPosition(position);
    return;
  }
  const float dt = engine::Time::deltaTime();
  // A distance of 5 against a maxDistance of 10 gives 0.5 per second, if the two limits allow it;
  // at a frame time of 0.02 the step's fraction is 0.01.
  const float perSecond =
      maxDistance > 0.0f ? engine::Clamp(distance / maxDistance, minFollowPerSec, maxFollowPerSec) : maxFollowPerSec;
  self.SetPosition(engine::Slerp(position, goal, perSecond * dt));
  if (followRotation) {
    const engine::Vector3 forward = engine::Slerp(self.forward(), target->forward(), rotMaxFollow.y);
    const engine::Vector3 up = engine::Slerp(self.up(), target->up(), rotMaxFollow.x);
    self.SetRotation(engine::LookRotation(forward, up));
  }
  if (rotateChildrenToVelo) {
    const float fraction = childRotPerSec / 100.0f * dt;
    for (const auto& c : childList) {
      engine::Node* child = c.Get();
      if (!child) continue;
      const engine::Vector3 forward = engine::Slerp(child->forward(), v, fraction);
      // A direction this short gives no heading to look along, so the child keeps its rotation.
      if (glm::length(forward) > 1e-6f) child->SetRotation(engine::LookRotation(forward));
    }
  }
}

void FollowTransform::RecalcOffset() {
  if (const engine::Node* target = targetTrans.Get()) offSet = target->InverseTransformPoint(node().position());
}

void FollowTransform::SetToOffset() {
  if (const engine::Node* target = targetTrans.Get()) node().SetPosition(target->TransformPoint(offSet));
}

}  // namespace Roadmoor

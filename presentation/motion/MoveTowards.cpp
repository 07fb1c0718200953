/*
 * Start and OnDisable share hub_, which keeps the hub that was joined, so removal goes to that
 * same one.
 */
#include "presentation/motion/MoveTowards.h"

#include "engine/core/Time.h"
#include "framework/logging/Dbg.h"
#include "framework/updates/Hubs.h"

namespace Roadmoor {

void MoveTowards::Start() {
  // Replaces whatever speed held, so an increaseDrag made before Start has no effect.
  speed = otherPlatformsSpeed;
  if (!UpdateManager::IsInstantiated()) return;
  hub_ = UpdateManager::Instance();
  hub_->onUpdate.Add({this, &MoveTowards::Step});
}

void MoveTowards::OnDisable() {
  if (UpdateManager* hub = hub_.Get()) hub->onUpdate.Remove({this, &MoveTowards::Step});
  hub_ = nullptr;
}

void MoveTowards::Step() {
  if (!allowMoveTowards) return;
  const engine::Node* goal = target.Get();
  if (!goal) {
    Tarnwick::Dbg::LogError("Trying to move but no target assigned.", this);
    return;
  }
  // At speed 2, a frame of 0.02 s moves the node at most 0.04 units.
  node().SetPosition(engine::MoveTowards(node().position(), goal->position(), engine::Time::deltaTime() * speed));
}

}  // namespace Roadmoor

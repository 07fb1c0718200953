/*
 * Chases another node on the hub's steps. OnEnable places the node before subscribing, so the
 * first step starts from followObject's position and not from afar.
 */
#include "presentation/motion/SmoothFollow.h"

#include "engine/core/Time.h"
#include "framework/services/ServiceLocator.h"
#include "framework/updates/Hubs.h"

namespace Roadmoor {

void SmoothFollow::OnEnable() {
  if (!Tarnwick::Services::ServiceLocator::IsInstantiated() || !UpdateManager::IsInstantiated()) return;
  if (const engine::Node* follow = followObject.Get()) node().SetPosition(follow->position());
  updateManager = UpdateManager::Instance();
  updateManager->onUpdate.Add({this, &SmoothFollow::Step});
}

void SmoothFollow::OnDisable() {
  if (UpdateManager* hub = updateManager.Get()) hub->onUpdate.Remove({this, &SmoothFollow::Step});
  updateManager = nullptr;
}

void SmoothFollow::Step() {
  const engine::Node* follow = followObject.Get();
  if (!follow) return;
  const engine::Vector3 goal = follow->position();
  // The smoothing reads and updates currentVelocity, so this value has to persist between steps.
  const engine::Vector3 position =
      engine::SmoothDamp(node().position(), goal, currentVelocity, smoothTime, engine::Time::deltaTime());
  node().SetPosition(position);
  const engine::Vector3 away = position - goal;
  // A vector of almost no length gives no direction to look along, so on the goal the last
  // rotation stays.
  if (glm::length(away) > 1e-6f) node().SetRotation(engine::LookRotation(away));
}

}  // namespace Roadmoor

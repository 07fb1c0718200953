/*
 * Lowers an object the farther the main camera is from it, so that distant scenery sinks as if
 * behind a horizon. While enabled it is registered with the scene's IteratingUpdater; OnUpdate
 * works out the drop from the positions stored in OnEnable, and OnDisable puts the object back.
 */
#include "ride/scenery/FakeWorldCurvature.h"

#include <algorithm>

#include "engine/core/Node.h"
#include "engine/core/Scene.h"
#include "flow/GameManager.h"
#include "framework/logging/Dbg.h"

namespace Roadmoor {

// Returns the first updater found in the order of the scene's root objects, or null without a
// scene.
IteratingUpdater* FakeWorldCurvature::FindUpdater() const {
  const engine::Scene* scene = node().scene();
  if (!scene) return nullptr;
  for (engine::Node* root : scene->GetRootGameObjects())
    if (auto* updater = root->GetComponentInChildren<IteratingUpdater>(true)) return updater;
  return nullptr;
}

engine::Camera* FakeWorldCurvature::MainCamera() {
  if (!GameManager::IsInstantiated()) return nullptr;
  const CameraManager* cameras = GameManager::Instance()->CameraManager();
  return cameras ? cameras->MainCamera() : nullptr;
}

void FakeWorldCurvature::OnEnable() {
  Updater = FindUpdater();
  cam = MainCamera();
  originalPosition = node().localPosition();
  // The distance is measured from this stored position, so the drop does not feed back into it.
  worldPosition = node().position();
  reportedNoCamera_ = false;
  if (IteratingUpdater* updater = Updater.Get()) updater->Register(this);
}

void FakeWorldCurvature::OnDisable() {
  // The one it registered with, while it lives: a scene unload disables every object.
  if (!Updater) Updater = FindUpdater();
  if (IteratingUpdater* updater = Updater.Get()) updater->Deregister(this);
  node().SetLocalPosition(originalPosition);
}

void FakeWorldCurvature::Register(IIterationUpdater* newObject) {
  if (IteratingUpdater* updater = Updater.Get()) updater->Register(newObject);
}

void FakeWorldCurvature::Deregister(IIterationUpdater* removingObject) {
  if (IteratingUpdater* updater = Updater.Get()) updater->Deregister(removingObject);
}

void FakeWorldCurvature::OnUpdate() {
  cam = MainCamera();
  const engine::Camera* camera = cam.Get();
  if (!camera) {
    if (!reportedNoCamera_)
      Tarnwick::Dbg::LogError("World curvature of <i>'" + node().name() + "'</i> has no main camera", this);
    // Limits the error to one per enabling; meanwhile the object stays where it was.
    reportedNoCamera_ = true;
    return;
  }
  const float d = glm::distance(camera->node().position(), worldPosition);
  // With a shelf of 2000 and a radius of 16000, a distance of 10000 gives t = 0.5 and a drop of
  // 4000. Up to 2000 there is none, and from 18000 on it stays at 16000. A radius of zero or less
  // gives no drop and avoids the division.
  const float t = worldRadius > 0.0f ? std::clamp((d - shelfRadius) / worldRadius, 0.0f, 1.0f) : 0.0f;
  node().SetLocalPosition(originalPosition - engine::Vector3(0.0f, t * t * worldRadius, 0.0f));
}

void FakeWorldCurvature::Describe(engine::TypeBuilder<FakeWorldCurvature>& t) {
  t.Field("shelfRadius", &FakeWorldCurvature::shelfRadius, 2000.0f)
      .Field("worldRadius", &FakeWorldCurvature::worldRadius, 16000.0f);
}

}  // namespace Roadmoor

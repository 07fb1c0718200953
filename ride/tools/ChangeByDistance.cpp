/*
 * Shows or hides a list of nodes by how far this component's node is from a reference point.
 * Update compares squared lengths and acts when the answer differs from the last one.
 */
#include "ride/tools/ChangeByDistance.h"

#include <algorithm>

#include "flow/GameManager.h"
#include "framework/logging/Dbg.h"

namespace Roadmoor {

void ChangeByDistance::Start() {
  // Squared once here, so changing distance after Start has no effect.
  distanceSqr = distance * distance;
  trans = &node();
  if (std::any_of(targetSceneNodes.begin(), targetSceneNodes.end(), [](const auto& n) { return !n; }))
    Tarnwick::Dbg::LogError("<i>'" + node().name() + "'</i> has missing entries in targetSceneNodes", this);
}

// The LOD group comes first, then the registered main camera, and the world origin when neither is
// there.
engine::Vector3 ChangeByDistance::ReferencePoint() const {
  if (const engine::LODGroup* group = lod.Get()) return group->localReferencePoint;
  if (GameManager::IsInstantiated())
    if (const CameraManager* cameras = GameManager::Instance()->CameraManager())
      if (const RegisteredCamera* main = cameras->RegisteredMainCamera()) return main->node().position();
  return engine::Vector3(0.0f);
}

void ChangeByDistance::Update() {
  const engine::Node* self = trans.Get();
  if (!self) return;
  const engine::Vector3 way = self->position() - ReferencePoint();
  // The limit itself counts as outside: with distance 10, an offset of (6, 0, 8) gives 100, which
  // is not below 100.
  const bool inside = glm::dot(way, way) < distanceSqr;
  // Between crossings the targets are left alone, so a node switched elsewhere stays that way
  // until the next crossing.
  if (inside == visible) return;
  visible = inside;
  for (const auto& target : targetSceneNodes)
    if (target) target->SetActive(inside);
}

void ChangeByDistance::Describe(engine::TypeBuilder<ChangeByDistance>& t) {
  t.Field("distance", &ChangeByDistance::distance, 10.0f)
      .Field("targetSceneNodes", &ChangeByDistance::targetSceneNodes)
      .Field("lod", &ChangeByDistance::lod);
}

}  // namespace Roadmoor

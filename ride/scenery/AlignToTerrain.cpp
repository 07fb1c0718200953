/*
 * Drops one node, or the children of one, onto the ground found by a downward ray and remembers
 * the earlier poses. Align gathers the poses of whatever moved into one batch and pushes it onto
 * undoList; Undo takes the last batch off and writes its poses back. The ray result lives in the
 * member hit, which each AlignTransform call passes to the raycast anew.
 */
#include "ride/scenery/AlignToTerrain.h"

#include "engine/physics/Physics.h"

namespace Roadmoor {

void PositionData::Backup() {
  if (const engine::Node* node = transform.Get()) {
    position = node->position();
    rotation = node->rotation();
  }
}

void PositionData::Restore() const {
  engine::Node* node = transform.Get();
  if (!node) return;
  node->SetPosition(position);
  node->SetRotation(rotation);
}

bool AlignToTerrain::AlignTransform(engine::Node& t, std::vector<PositionData>& list) {
  const engine::Vector3 up(0.0f, 1.0f, 0.0f);
  const engine::Vector3 at = t.position();
  // With the default range of 300, an object at height 50 is tested from 350 down to -250, so
  // ground above it is found too.
  if (!engine::Physics::Raycast(at + up * terrainDetectionRange, -up, hit, 2.0f * terrainDetectionRange,
                                targetGroundLayer))
    return false;
  const bool lower = alignmentMode != AlignmentMode::Raise;
  const bool raise = alignmentMode != AlignmentMode::Lower;
  // A hit at exactly the object's height counts as neither below nor above, so the object is not
  // rotated either.
  if (!((hit.point.y < at.y && lower) || (hit.point.y > at.y && raise))) return false;
  // Recorded before the move, because the constructor reads the pose at once.
  list.emplace_back(t);
  t.SetPosition(hit.point + up * baseDeviation);
  if (rotate) {
    const engine::Vector3 forward = t.forward();
    // Facing along the normal leaves no forward to keep.
    if (glm::length(glm::cross(forward, hit.normal)) > 1e-6f)
      t.SetRotation(glm::quatLookAtLH(glm::normalize(forward), hit.normal));
  }
  return true;
}

void AlignToTerrain::Align() {
  std::vector<PositionData> list;
  if (targetingMode == TargetingMode::Single) {
    AlignTransform(node(), list);
  } else {
    for (engine::Node* child : node().children()) AlignTransform(*child, list);
  }
  // An Align that moved nothing leaves no batch, so an Undo is not spent on it.
  if (!list.empty()) undoList.push_back(std::move(list));
}

void AlignToTerrain::Undo() {
  if (undoList.empty()) return;
  for (const PositionData& pose : undoList.back()) pose.Restore();
  undoList.pop_back();
}

void AlignToTerrain::Describe(engine::TypeBuilder<AlignToTerrain>& t) {
  t.Field("targetingMode", &AlignToTerrain::targetingMode, TargetingMode::Single)
      .Field("alignmentMode", &AlignToTerrain::alignmentMode, AlignmentMode::Lower)
      .Field("baseDeviation", &AlignToTerrain::baseDeviation, 0.0f)
      .Field("targetGroundLayer", &AlignToTerrain::targetGroundLayer, 0)
      .Field("rotate", &AlignToTerrain::rotate, false)
      .Field("terrainDetectionRange", &AlignToTerrain::terrainDetectionRange, 300.0f)
      .Method("Align", &AlignToTerrain::Align)
      .Method("Undo", &AlignToTerrain::Undo);
}

}  // namespace Roadmoor

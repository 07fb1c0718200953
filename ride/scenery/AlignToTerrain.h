#pragma once
// AlignToTerrain: an editor tool that drops objects onto the ground. For each object it
// casts from terrainDetectionRange above it straight down for twice that range against
// targetGroundLayer; a hit below the object moves it in Lower and Both mode, one above it in
// Raise and Both mode, to the hit point raised by baseDeviation (with `rotate`, keeping its
// forward direction with the ground's normal as up). Every Align that moved something can
// be undone, last first.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Node.h"
#include "engine/core/Ref.h"
#include "engine/data/Reflection.h"
#include "engine/physics/Collider.h"

namespace Roadmoor {

// A node's world pose, as recorded.
struct PositionData {
  explicit PositionData(engine::Node& node) : transform(&node) { Backup(); }
  void Backup();
  // Nothing for a destroyed node.
  void Restore() const;

  engine::Ref<engine::Node> transform;
  engine::Vector3 position{0.0f};
  engine::Quaternion rotation = engine::QuaternionIdentity();
};

class AlignToTerrain : public engine::Component {
 public:
  enum class TargetingMode { Single = 0, Children = 1 };
  enum class AlignmentMode { Lower = 0, Raise = 1, Both = 2 };

  // True when t moved; its earlier pose is then in the list.
  bool AlignTransform(engine::Node& t, std::vector<PositionData>& list);
  void Align();
  void Undo();

  static void Describe(engine::TypeBuilder<AlignToTerrain>& t);

  TargetingMode targetingMode = TargetingMode::Single;
  AlignmentMode alignmentMode = AlignmentMode::Lower;
  float baseDeviation = 0.0f;
  int targetGroundLayer = 0;  // layer bits
  bool rotate = false;
  float terrainDetectionRange = 300.0f;

  // Run time.
  engine::RaycastHit hit;
  std::vector<std::vector<PositionData>> undoList;
};

}  // namespace Roadmoor

#pragma once
// PasteObject: what an editor tool needs to paste copies of a node beside it; nothing runs
// while the game runs.
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Node.h"
#include "engine/core/Ref.h"

namespace Roadmoor {

class PasteObject : public engine::Component {
 public:
  enum class SpawnSide { left = 0, right = 1, both = 2 };

  engine::Ref<engine::Node> original;
  SpawnSide sideToSpawn = SpawnSide::left;
  engine::Vector3 offSet{0.0f};
  bool randomYRotation = false;
  bool deleteTargetObjectAfter = false;
};

}  // namespace Roadmoor

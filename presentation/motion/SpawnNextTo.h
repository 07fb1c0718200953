#pragma once
// SpawnNextTo: an authoring aid that scatters copies of objects beside the objects named
// like targetObjectRep. Its scan creates nothing in the running game; Spawn() only takes
// its own node as targetObjectRep when targetAllInRange is set and none is given.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Node.h"
#include "engine/core/Ref.h"
#include "interaction/behaviours/PasteObject.h"

namespace Roadmoor {

class SpawnNextTo : public engine::Component {
 public:
  enum class SpawnRange { all = 0, percentage = 1, absolute = 2 };

  engine::Ref<engine::Node> spawnScanRangeParent;
  engine::Ref<engine::Node> targetObjectRep;
  bool targetAllInRange = false;
  float noSpawnRange = 0.0f;
  SpawnRange targetRange = SpawnRange::all;
  float targetRangeValue = 0.0f;
  // The editor data of each kind of copy, on nodes of their own.
  std::vector<engine::Ref<PasteObject>> pasteObjects;

  void Spawn();
};

}  // namespace Roadmoor

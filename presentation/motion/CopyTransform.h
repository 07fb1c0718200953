#pragma once
// CopyTransform: copies a target's pose onto its own node each frame while enabled
// (MoveNow): position: with resetWorldPosition the world origin, else with copyPosition the
// target's world position; rotation: with resetWorldRotation none, else with copyRotation
// the target's local rotation into its own local rotation when useLocalRotation is set,
// otherwise the target's world rotation. Without a target only the resets act.
#include "engine/core/Component.h"
#include "engine/core/Node.h"
#include "engine/core/Ref.h"
#include "framework/references/HierarchyReferenceBase.h"

namespace Roadmoor {

class CopyTransform : public engine::Component {
 public:
  engine::Ref<engine::Node> target;
  bool resetWorldPosition = true;
  bool copyPosition = true;
  bool resetWorldRotation = false;
  bool copyRotation = true;
  bool useLocalRotation = false;

  void MoveNow();
  void SetTarget(engine::Node* newTarget) { target = newTarget; }

 protected:
  void Update() override { MoveNow(); }
};

class CopyTransformHierarchyReference : public Cindervale::Utility::HierarchyReferenceBase<CopyTransform> {};

}  // namespace Roadmoor

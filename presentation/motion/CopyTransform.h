#pragma once
// CopyTransform: puts its node on a target's pose, in MoveNow and in every engine Update.
//   position  the world origin with resetWorldPosition, else the target's world position
//             with copyPosition
//   rotation  none with resetWorldRotation, else with copyRotation the target's local
//             rotation as its own local one (useLocalRotation) or the target's world one
// With both resets it needs no target; a part that needs the missing target is skipped.
#include "engine/core/Component.h"
#include "engine/core/Node.h"
#include "engine/core/Ref.h"

namespace Roadmoor {

class CopyTransform : public engine::Component {
 public:
  engine::Ref<engine::Node> target;
  bool resetWorldPosition = true;
  bool copyPosition = true;
  bool resetWorldRotation = false;
  bool copyRotation = true;
  bool useLocalRotation = false;

  [[nodiscard]] bool needsTarget() const { return !(resetWorldPosition && resetWorldRotation); }

  void MoveNow();
  void SetTarget(engine::Node* newTarget) { target = newTarget; }
  void EnableCopyPosition() { copyPosition = true; }
  void DisableCopyPosition() { copyPosition = false; }

 protected:
  void Update() override { MoveNow(); }

 private:
  engine::Ref<engine::Node> _self;  // its own node, taken on first use
};

}  // namespace Roadmoor

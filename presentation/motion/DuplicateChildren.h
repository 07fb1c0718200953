#pragma once
// DuplicateChildren: an authoring aid that copies the children of `provider` under
// `receiver` (CopyGOs, on request). With deleteOldGOs the receiver's children are destroyed
// at once first; without it a child whose name the receiver already has is not copied
// again. A copy keeps its original's place relative to the provider, now relative to the
// receiver, its world rotation and its name; a copy's EnableOneChild list names the copy's
// own children of the same names. While the receiver has no child a temporary cube stands
// in under it.
#include "engine/core/Component.h"
#include "engine/core/Node.h"
#include "engine/core/Ref.h"

namespace Roadmoor {

class DuplicateChildren : public engine::Component {
 public:
  engine::Ref<engine::Node> provider;
  engine::Ref<engine::Node> receiver;
  bool deleteOldGOs = false;

  void CopyGOs();
};

}  // namespace Roadmoor

#pragma once
// Small transform steps the motion components share.
#include "engine/core/Math.h"
#include "engine/core/Node.h"

namespace Roadmoor {

// Turns the node by `degrees` about `axis` in its own space; a zero axis turns nothing.
inline void RotateLocal(engine::Node& node, const engine::Vector3& axis, float degrees) {
  const float length = glm::length(axis);
  if (!(length > 0.0f)) return;
  node.SetLocalRotation(node.localRotation() * glm::angleAxis(glm::radians(degrees), axis / length));
}

}  // namespace Roadmoor

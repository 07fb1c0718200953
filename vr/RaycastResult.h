#pragma once
// RaycastResult: what a laser pointer's ray met: whether it hit, whether it points at a
// selectable element of a curved canvas, and the physics hit.
#include "engine/physics/Collider.h"

namespace Roadmoor::VR {

struct RaycastResult {
  bool wasHit = false;
  bool isSelection = false;
  engine::RaycastHit hit;
};

}  // namespace Roadmoor::VR

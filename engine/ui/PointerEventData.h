#pragma once
// What the event system hands a pointer's handlers: where the pointer is and where it went
// down, what a raycast found under it (the graphic, and where the ray met it), and the node
// it pressed.
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace engine {

class Node;

struct RaycastResult {
  Ref<Node> gameObject;
  // Position of the graphic in the canvas's drawing order: higher is drawn over lower.
  int depth = 0;
  Vector3 worldPosition{0.0f};
  Vector3 worldNormal{0.0f, 0.0f, -1.0f};
};

struct PointerEventData {
  Vector2 position{0.0f};
  Vector2 pressPosition{0.0f};
  RaycastResult pointerCurrentRaycast;
  Ref<Node> pointerPress;
};

}  // namespace engine

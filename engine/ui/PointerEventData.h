#pragma once
// What the event system hands a pointer's handlers: where the pointer is and where it went
// down, and what a graphic raycaster found under it.
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace engine {

class Node;

struct RaycastResult {
  Ref<Node> gameObject;
  // Position of the graphic in the canvas's drawing order: higher is drawn over lower.
  int depth = 0;
};

struct PointerEventData {
  Vector2 position{0.0f};
  Vector2 pressPosition{0.0f};
};

}  // namespace engine

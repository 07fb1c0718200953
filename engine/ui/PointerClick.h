#pragma once
// Pointer clicks: the event data of a pointer, what a graphic raycaster hits, and the click
// handler interface (buttons take it). ExecuteClickHierarchy walks from a node up its
// parents and tells the enabled click handlers of the first node that has any, as the event
// system executes a click; FindClickHandlerInParents finds the first handler up the parents
// whatever its state.
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace engine {

class Node;

struct PointerEventData {
  Vector2 position{0.0f};
  Vector2 pressPosition{0.0f};
};

struct RaycastResult {
  Ref<Node> gameObject;
  // Position of the graphic in the canvas's drawing order: higher is drawn over lower.
  int depth = 0;
};

class IPointerClickHandler {
 public:
  virtual ~IPointerClickHandler() = default;
  virtual void OnPointerClick(const PointerEventData& eventData) = 0;
};

// The node that handled the click, or null when no node up the parents has a handler.
Node* ExecuteClickHierarchy(Node& node, const PointerEventData& eventData);
[[nodiscard]] IPointerClickHandler* FindClickHandlerInParents(Node& node);

}  // namespace engine

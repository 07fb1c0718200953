#pragma once
// Pointer handlers: components told when a pointer enters or leaves their node, and when it
// goes down or up on it. ExecutePointerEvent tells every enabled handler on a node, in
// component order, as the input modules (and the game's own hand pointers) do. A click
// goes up a node's parents to the first node with a click handler (buttons take them).
// What this stand-in cannot do: find the node under a pointer; callers name it (or ask a
// GraphicRaycaster).
#include "engine/ui/PointerEventData.h"

namespace engine {

class Node;

class IPointerEnterHandler {
 public:
  virtual ~IPointerEnterHandler() = default;
  virtual void OnPointerEnter() = 0;
};

class IPointerExitHandler {
 public:
  virtual ~IPointerExitHandler() = default;
  virtual void OnPointerExit() = 0;
};

class IPointerDownHandler {
 public:
  virtual ~IPointerDownHandler() = default;
  virtual void OnPointerDown() = 0;
};

class IPointerUpHandler {
 public:
  virtual ~IPointerUpHandler() = default;
  virtual void OnPointerUp() = 0;
};

class IPointerClickHandler {
 public:
  virtual ~IPointerClickHandler() = default;
  virtual void OnPointerClick(const PointerEventData& eventData) = 0;
};

enum class PointerEvent { Enter, Exit, Down, Up };

void ExecutePointerEvent(Node& node, PointerEvent event);

// Walks from the node up its parents and tells the enabled click handlers of the first node
// that has any; that node, or null when no node up the parents has one.
Node* ExecuteClickHierarchy(Node& node, const PointerEventData& eventData);
// The first click handler up the parents, whatever its state.
[[nodiscard]] IPointerClickHandler* FindClickHandlerInParents(Node& node);

}  // namespace engine

#pragma once
// Pointer handlers: components told when a pointer enters or leaves their node, and when it
// goes down or up on it. ExecutePointerEvent tells every enabled handler on a node, in
// component order, as the input modules (and the game's own hand pointers) do.
// What this stand-in cannot do: find the node under a pointer; callers name it.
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

enum class PointerEvent { Enter, Exit, Down, Up };

void ExecutePointerEvent(Node& node, PointerEvent event);

}  // namespace engine

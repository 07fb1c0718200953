#pragma once
// MouseEvents: the mouse messages of colliders. Each frame, right after the input poll (frame
// step 2), the main camera's ray through the mouse position finds the first collider it hits;
// the enabled components of that collider's node that are MouseHandlers hear
//   OnMouseEnter  the mouse came onto the node's collider
//   OnMouseExit   it left it (another collider or none is hit now)
//   OnMouseDown   the primary button (Mouse0) went down while on it
// The main camera is the enabled camera on an active node that draws to the screen (no target
// texture) with the highest depth, the last woken of equal ones: the one drawn on top.
// The step runs in a world from the first MouseHandler made in it on.
// What this stand-in cannot do: OnMouseUp, OnMouseDrag, OnMouseOver, touch.
namespace engine {

class Camera;

class MouseHandler {
 public:
  virtual void OnMouseEnter() {}
  virtual void OnMouseExit() {}
  virtual void OnMouseDown() {}

 protected:
  // Starts the step in the current world.
  MouseHandler();
  ~MouseHandler() = default;
};

class MouseEvents {
 public:
  // The camera the mouse looks through now; null without one.
  [[nodiscard]] static Camera* MainCamera();
  // Starts the step in the current world, once.
  static void Listen();
};

}  // namespace engine

#pragma once
// ZETOSelectable: an object of a close-up puzzle that can be hovered, selected and clicked
// through the ZETOSelectablesController. It only raises events; the puzzle's elements react.
// Setting interactable raises onInteractableEnabled or onInteractableDisabled every time,
// also for the value it already has, and only then stores it.
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/data/BoundEvent.h"

namespace engine {
class Camera;
}

namespace Roadmoor {

class ZETOSelectable : public engine::Component {
 public:
  // Set in the editor.
  bool _interactable = false;
  // The point navigation measures from; the own node when none is set (Init).
  engine::Ref<engine::Node> selectionPivot;

  // The pivot in the selection camera's view: 0 to 1 across, origin bottom left.
  engine::Vector2 viewPortPivot{0.0f};
  // The same in units of the screen width on both axes: (x, y * height / width).
  engine::Vector2 selectionPivotPosition{0.0f};
  bool inViewPort = false;

  engine::BoundEvent<> onClicked;
  engine::BoundEvent<> onHoverEnter;
  engine::BoundEvent<> onHoverExit;
  engine::BoundEvent<> onSelectionEnter;
  engine::BoundEvent<> onSelectionExit;
  engine::BoundEvent<> onInteractableEnabled;
  engine::BoundEvent<> onInteractableDisabled;

  [[nodiscard]] bool interactable() const { return _interactable; }
  void SetInteractable(bool value);

  void Init();
  // Projects the pivot through the camera; nothing without a camera.
  void CalculateViewPortPivot(const engine::Camera* camera);
};

}  // namespace Roadmoor

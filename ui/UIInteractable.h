#pragma once
// UIInteractable: the marker record of one registered interactable, made and dropped by the
// UIInteractableController. The distance pass (UIInteractableListUtils) fills its visibility,
// its viewport point and its distance to the centre of the view each frame; the markers are
// placed from that viewport point. Records are shared, so a record
// dropped while the selection still names it stays readable, with its marker gone.
#include "engine/core/Math.h"
#include "engine/core/Node.h"
#include "engine/core/Ref.h"

namespace Roadmoor {
class RegisteredInteractable;
}

namespace Roadmoor::UI {

class UIInteractableMarkerController;

class UIInteractable {
 public:
  explicit UIInteractable(RegisteredInteractable& owner);

  engine::Ref<engine::Node> markerParent;  // the marker instance
  engine::Ref<RegisteredInteractable> interactable;
  engine::Ref<engine::Node> interactableTransform;
  engine::Ref<UIInteractableMarkerController> markerController;
  float viewportCenterDistance;  // +infinity until the first distance pass
  engine::Vector3 viewportPoint{0.0f};  // from the last distance pass that saw it visible
  bool isVisible = true;
  bool ForceVisible = false;  // the name panel is held open (hover)

  // Nothing when unchanged; true shows the panel, false hides it and ends the hover.
  void ForcePanelVisible(bool visible);
  // Selects the marker and opens its panel when the object shows text; then onHover.
  void ShowPanel();
  // onStoppedHovering when the marker was selected or overrideForceWasSelected.
  void HidePanel(bool overrideForceWasSelected);
  // At the object's world position (the headset's markers).
  void DisplayMarker(float alpha);
  // Transparent unless the object shows its marker; full while selected when it shows
  // its marker or its text.
  void DisplayMarker(float alpha, const engine::Vector3& position);
  void HideMarker();
};

}  // namespace Roadmoor::UI

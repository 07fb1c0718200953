#pragma once
// InteractableControllerUtil: which marker record is closest to the centre of the view, and
// the locked selection: a selected record has its panel open and the crosshair locked on it
// (hidden). The UIInteractableController calls it once per frame: SetClosestInteractable,
// DisplayMarkers, then HandleSelection unless the interaction action is held.
// When the closest record becomes none while a selection is locked, that record is
// deselected (panel closed, hover ended, crosshair unlocked), so no panel stays open alone.
#include <memory>

#include "ui/UIInteractableListUtils.h"
#include "ui/hud/UIInteractableMarkerConfig.h"

namespace Roadmoor {
class RegisteredInteractable;
}

namespace Roadmoor::UI {

class InteractableControllerUtil {
 public:
  virtual ~InteractableControllerUtil() = default;

  virtual void Init(UIInteractableMarkerConfig& config) { markerConfig = &config; }
  // Shows the marker of every visible, interactable record with the blink alpha, hides
  // the others: flat at the object's viewport point from this frame's distance pass, in the
  // interface root's marker container; in VR at the object itself.
  virtual void DisplayMarkers(const UIInteractableList& list);

  void SetClosestInteractable(const std::shared_ptr<UIInteractable>& newClosest);
  void HandleSelection(const UIInteractableList& list);
  void SelectInteractable(const std::shared_ptr<UIInteractable>& closest);
  // Only while the selection is locked.
  void DeselectInteractable(const std::shared_ptr<UIInteractable>& record);
  // Closes the panel of every record but the locked selection and the forced ones.
  void ClearNonSelectedInteractables(const UIInteractableList& list);
  // Deselects and forgets the closest record when it belongs to the interactable.
  void HandleUpdateInteractable(const RegisteredInteractable& interactable);

  [[nodiscard]] bool SelectionLocked() const { return selectionLocked_; }
  [[nodiscard]] const std::shared_ptr<UIInteractable>& SelectedInteractable() const { return selectedInteractable_; }
  [[nodiscard]] const std::shared_ptr<UIInteractable>& Closest() const { return _closest; }

 protected:
  UIInteractableMarkerConfig* markerConfig = nullptr;
  std::shared_ptr<UIInteractable> _closest, _previousClosest;

 private:
  static void LockCrosshair(bool lockedOn);

  bool selectionLocked_ = false;
  std::shared_ptr<UIInteractable> selectedInteractable_;
};

}  // namespace Roadmoor::UI

/*
 * Places the interactable markers and keeps at most one locked selection, with the crosshair
 * following the lock. SetClosestInteractable records the change of closest record that
 * HandleSelection then acts on, so the two must run in that order within a frame. HandleSelection
 * compares the closest record's distance with its object's limit and goes through
 * SelectInteractable or DeselectInteractable, which change the lock, the selected record and the
 * crosshair together. Without a ride root the crosshair calls do nothing.
 */
#include "ui/InteractableControllerUtil.h"

#include "engine/render/Camera.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"
#include "flow/GameManager.h"
#include "interaction/RegisteredInteractable.h"
#include "presentation/cameras/CameraManager.h"
#include "ui/UIManager.h"
#include "ui/hud/UIInteractableMarkerController.h"
#include "vr/OXR.h"

namespace Roadmoor::UI {

namespace {
UIManager* Interface() { return GameManager::IsInstantiated() ? GameManager::Instance()->UIManager() : nullptr; }
}  // namespace

void InteractableControllerUtil::LockCrosshair(bool lockedOn) {
  if (UIManager* ui = Interface()) ui->ManagedCrosshair().LockOnInteractable(lockedOn);
}

void InteractableControllerUtil::DisplayMarkers(const UIInteractableList& list) {
  const float alpha = markerConfig ? markerConfig->alpha : 0.0f;
  UIManager* ui = Interface();
  const engine::RectTransform* container =
      ui && ui->markerContainer ? ui->markerContainer->GetComponent<engine::RectTransform>() : nullptr;
  const CameraManager* cameras = GameManager::IsInstantiated() ? GameManager::Instance()->CameraManager() : nullptr;
  const engine::Camera* camera = cameras ? cameras->MainCamera() : nullptr;
  for (const auto& record : list) {
    const RegisteredInteractable* object = record->interactable.Get();
    if (!object || !object->IsInteractable() || !record->isVisible) {
      record->HideMarker();
      continue;
    }
    if (VR::OXR::enabled) {
      record->DisplayMarker(alpha);
      continue;
    }
    // Without a container or camera the point stays at the origin and the marker is still
    // displayed.
    engine::Vector2 local{0.0f};
    if (container && camera) {
      const engine::Vector3 screen = engine::Camera::ViewportToScreenPoint(record->viewportPoint);
      engine::RectTransformUtility::ScreenPointToLocalPointInRectangle(*container, {screen.x, screen.y}, local);
    }
    record->DisplayMarker(alpha, {local, 0.0f});
  }
}

void InteractableControllerUtil::SetClosestInteractable(const std::shared_ptr<UIInteractable>& newClosest) {
  // Copied even when nothing changes: the two then become equal again, so HandleSelection sees a
  // change only in the frame it happens.
  _previousClosest = _closest;
  if (newClosest == _closest) return;
  _closest = newClosest;
  if (newClosest) return;
  if (selectionLocked_ && selectedInteractable_) {
    // The copy keeps the record alive while DeselectInteractable resets the member it came from.
    DeselectInteractable(std::shared_ptr<UIInteractable>(selectedInteractable_));
    return;
  }
  LockCrosshair(false);
  selectedInteractable_.reset();
  selectionLocked_ = false;
}

void InteractableControllerUtil::HandleSelection(const UIInteractableList& list) {
  if (_closest != _previousClosest) DeselectInteractable(_previousClosest);
  if (list.empty() || !_closest) return;
  const RegisteredInteractable* object = _closest->interactable.Get();
  // With a limit of 0.2, a record at 0.1 is selected and one at 0.3 is not, unless it is forced; a
  // selected record that moves out of range loses its lock.
  if ((object && _closest->viewportCenterDistance <= object->selectionDistance) || _closest->ForceVisible)
    SelectInteractable(_closest);
  else if (_closest == selectedInteractable_)
    DeselectInteractable(_closest);
  ClearNonSelectedInteractables(list);
}

void InteractableControllerUtil::SelectInteractable(const std::shared_ptr<UIInteractable>& closest) {
  if (_previousClosest && _previousClosest != closest) _previousClosest->HidePanel(false);
  // Runs before the lock check, so a record that stays selected gets onHover again on each call.
  closest->ShowPanel();
  if (selectionLocked_) return;
  LockCrosshair(true);
  selectedInteractable_ = closest;
  selectionLocked_ = true;
}

void InteractableControllerUtil::DeselectInteractable(const std::shared_ptr<UIInteractable>& record) {
  if (!selectionLocked_) return;
  LockCrosshair(false);
  // Listeners of onStoppedHovering run here while SelectionLocked still returns true.
  if (record) record->HidePanel(false);
  selectedInteractable_.reset();
  selectionLocked_ = false;
}

void InteractableControllerUtil::ClearNonSelectedInteractables(const UIInteractableList& list) {
  for (const auto& record : list) {
    if (record == selectedInteractable_ || record->ForceVisible) continue;
    const RegisteredInteractable* object = record->interactable.Get();
    // This closes the marker directly, not through the record's HidePanel, so onStoppedHovering is
    // not invoked.
    if (auto* marker = record->markerController.Get(); marker && object) marker->HidePanel(object->showInteractableMarker);
  }
}

void InteractableControllerUtil::HandleUpdateInteractable(const RegisteredInteractable& interactable) {
  if (!_closest || _closest->interactable.Get() != &interactable) return;
  DeselectInteractable(std::shared_ptr<UIInteractable>(_closest));
  _closest.reset();
}

}  // namespace Roadmoor::UI

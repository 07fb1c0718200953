#pragma once
// ManagedCrosshair: the head-up display's crosshair as the ride root drives it. Hide clears
// the wish to show it; Display wishes it shown only while it may be shown (interactions
// enabled game-wide, not locked on an interactable) and then shows or hides it accordingly,
// so an unmute that leaves another mute in force keeps it hidden. UpdateVisiblity, called
// after every switch of the main camera, shows the wished crosshair only while it may be
// shown and the ride's main camera shows one (no ride: it does). Locking on an interactable
// hides it; unlocking wishes it shown again.
#include <functional>

#include "engine/core/Ref.h"
#include "ui/hud/UICrosshairController.h"

namespace Roadmoor::UI {

class ManagedCrosshair {
 public:
  ManagedCrosshair() = default;
  explicit ManagedCrosshair(UICrosshairController* controller) : crosshairController(controller) {}

  // Whether interactions are enabled game-wide. The ride root sits above the user
  // interface, so it installs this while it lives; unset, they count as enabled.
  static inline std::function<bool()> interactionsEnabled;

  void Hide() {
    wanted_ = false;
    Show(false);
  }
  void Display() {
    const bool mayShow = MayShow();
    if (mayShow) wanted_ = true;
    Show(wanted_ && mayShow);
  }
  void UpdateVisiblity();
  // Nothing when unchanged.
  void LockOnInteractable(bool lockedOn) {
    if (lockedOn == locked_) return;
    locked_ = lockedOn;
    if (!lockedOn) {
      Display();
      return;
    }
    wanted_ = false;
    UpdateVisiblity();
  }
  void ChangeGraphic(UICrosshairController::CrosshairGraphic graphic) {
    graphic_ = graphic;
    if (crosshairController) crosshairController->ChangeCrosshair(graphic);
  }

  [[nodiscard]] bool IsVisible() const { return visible_; }
  [[nodiscard]] bool IsLockedOnInteractable() const { return locked_; }
  [[nodiscard]] UICrosshairController::CrosshairGraphic Graphic() const { return graphic_; }

 private:
  [[nodiscard]] bool MayShow() const { return (!interactionsEnabled || interactionsEnabled()) && !locked_; }
  void Show(bool visible) {
    visible_ = visible;
    if (!crosshairController) return;
    if (visible)
      crosshairController->DisplayCrosshair();
    else
      crosshairController->HideCrosshair();
  }

  engine::Ref<UICrosshairController> crosshairController;
  bool wanted_ = true;
  bool visible_ = true;
  bool locked_ = false;
  UICrosshairController::CrosshairGraphic graphic_ = UICrosshairController::CrosshairGraphic::Regular;
};

}  // namespace Roadmoor::UI

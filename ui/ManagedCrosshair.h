#pragma once
// ManagedCrosshair: the head-up display's crosshair as the ride root drives it. Hide clears
// the wish to show it; Display wishes it shown only while it may be shown (interactions
// enabled game-wide) and then shows or hides it accordingly, so an unmute that leaves
// another mute in force keeps it hidden. UpdateVisiblity, called after every switch of the
// main camera, shows the wished crosshair only while it may be shown and the ride's main
// camera shows one (no ride: it does). The interactable-lock rule comes with the head-up
// display.
#include <functional>
#include <string>

#include "ui/hud/UICrosshairController.h"

namespace Roadmoor::UI {

class ManagedCrosshair {
 public:
  // Whether interactions are enabled game-wide. The ride root sits above the user
  // interface, so it installs this while it lives; unset, they count as enabled.
  static inline std::function<bool()> interactionsEnabled;

  void Hide() {
    wanted_ = false;
    visible_ = false;
  }
  void Display() {
    const bool mayShow = !interactionsEnabled || interactionsEnabled();
    if (mayShow) wanted_ = true;
    visible_ = wanted_ && mayShow;
  }
  void UpdateVisiblity();
  void ChangeGraphic(UICrosshairController::CrosshairGraphic graphic) { graphic_ = graphic; }

  [[nodiscard]] bool IsVisible() const { return visible_; }
  [[nodiscard]] UICrosshairController::CrosshairGraphic Graphic() const { return graphic_; }

 private:
  bool wanted_ = true;
  bool visible_ = true;
  UICrosshairController::CrosshairGraphic graphic_ = UICrosshairController::CrosshairGraphic::Regular;
};

}  // namespace Roadmoor::UI

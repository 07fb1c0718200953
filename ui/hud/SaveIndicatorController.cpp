#include "ui/hud/SaveIndicatorController.h"

namespace Roadmoor::UI {

void SaveIndicatorController::TriggerIndicator() {
  remainingDisplayTime_ = MIN_DISPLAY_SECONDS;
  if (isVisible_) return;
  isVisible_ = true;
  if (rotatingIcon) rotatingIcon->SetActive(true);
  if (animatedIcon) {
    animatedIcon->node().SetActive(true);
    animatedIcon->Play("SaveIndicator");
  }
}

}  // namespace Roadmoor::UI

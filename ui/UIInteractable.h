#pragma once
// UIInteractable: the marker record of one registered interactable, made and dropped by the
// UIInteractableController. The markers themselves come with the user interface.
#include "engine/core/Ref.h"

namespace Roadmoor {
class RegisteredInteractable;
}

namespace Roadmoor::UI {

class UIInteractable {
 public:
  explicit UIInteractable(RegisteredInteractable& owner);

  engine::Ref<RegisteredInteractable> interactable;
  // From the last distance pass.
  bool visible = false;
  float viewportCenterDistance = 0.0f;

  // Forces the name panel shown (true) or lets it hide (false); nothing when unchanged.
  void ForcePanelVisible(bool visible) { forcePanelVisible_ = visible; }
  [[nodiscard]] bool IsPanelForcedVisible() const { return forcePanelVisible_; }

 private:
  bool forcePanelVisible_ = false;
};

}  // namespace Roadmoor::UI

#pragma once
// SaveIndicatorController: the head-up display's saving icon. TriggerIndicator shows it: the
// minimum display time (2 s) starts again, and an icon not yet visible has its rotating and
// animated parts switched on and the animated part's state "SaveIndicator" played. This
// least form shows the icon; hiding it once the time has run out comes with the head-up
// display.
#include "engine/anim/Animator.h"
#include "engine/core/Component.h"
#include "engine/core/Node.h"
#include "engine/core/Ref.h"

namespace Roadmoor::UI {

class SaveIndicatorController : public engine::Component {
 public:
  static constexpr float MIN_DISPLAY_SECONDS = 2.0f;

  // Set in the editor.
  engine::Ref<engine::Node> rotatingIcon;
  engine::Ref<engine::Animator> animatedIcon;

  void TriggerIndicator();

  [[nodiscard]] bool IsVisible() const { return isVisible_; }
  // Seconds the icon still shows at least.
  [[nodiscard]] float RemainingDisplayTime() const { return remainingDisplayTime_; }

 private:
  bool isVisible_ = false;
  float remainingDisplayTime_ = 0.0f;
};

}  // namespace Roadmoor::UI

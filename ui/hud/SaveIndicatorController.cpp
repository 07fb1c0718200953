/*
 * Update counts rotationTime down and hides the icons once it has dropped below zero;
 * TriggerIndicator refills it.
 */
#include "ui/hud/SaveIndicatorController.h"

#include "engine/core/Time.h"

namespace Roadmoor::UI {

void SaveIndicatorController::Awake() {
  ShowIcons(false);
  // Must be false before TriggerIndicator, which returns early when visible is set and would leave
  // the icons hidden.
  visible = false;
  if (AutoPlay) TriggerIndicator();
}

void SaveIndicatorController::TriggerIndicator() {
  rotationTime = minRotationTime;
  if (visible) return;
  ShowIcons(true);
  if (animatedIcon) animatedIcon->Play(animatedIconState);
  visible = true;
}

void SaveIndicatorController::Update() {
  const float dt = engine::Time::unscaledDeltaTime();
  // Hiding comes one Update after the time runs out: from 2 s with 0.5 s frames, the fifth call
  // reaches -0.5 and the sixth hides.
  if (rotationTime >= 0) {
    rotationTime -= dt;
    if (rotatingIcon) {
      engine::Vector3 angles = rotatingIcon->localEulerAngles();
      angles.z += rotationSpeed * dt;
      rotatingIcon->SetLocalEulerAngles(angles);
    }
  } else if (visible) {
    ShowIcons(false);
    visible = false;
  }
}

// An inactive icon node also holds its animator still.
void SaveIndicatorController::ShowIcons(bool show) {
  if (rotatingIcon) rotatingIcon->SetActive(show);
  if (animatedIcon) animatedIcon->node().SetActive(show);
}

}  // namespace Roadmoor::UI

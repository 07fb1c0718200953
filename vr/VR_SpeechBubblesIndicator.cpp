/*
 * Start measures the panel and looks for a speaker, and without one it hides the image and leaves
 * the component inactive until a speaker claims it. Each physics step then runs Move before
 * Rotate, because the roll is chosen from the edge Move has brought the indicator to. Move
 * approaches the speaker in world space but does its edge work in the panel's local space, where
 * the bounds are symmetric about zero.
 */
#include "vr/VR_SpeechBubblesIndicator.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Node.h"
#include "engine/core/Time.h"
#include "engine/data/SceneManager.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "vr/FiniteSetting.h"
#include "vr/VR_SubtitlesSpeaker.h"

namespace Roadmoor {
namespace {

constexpr float SPEECH_EDGE_MARGIN = 0.01f;

}  // namespace

void VR_SpeechBubblesIndicator::SetImageEnabled(bool enabled) {
  if (auto* image = GetComponent<engine::Image>()) image->SetEnabled(enabled);
}

void VR_SpeechBubblesIndicator::Start() {
  indicatorsMoveSpeed = VR::FiniteSetting(indicatorsMoveSpeed, 7.0f, *this, "VR_SpeechBubblesIndicator", "indicatorsMoveSpeed");
  indicatorsRotationSpeed =
      VR::FiniteSetting(indicatorsRotationSpeed, 7.0f, *this, "VR_SpeechBubblesIndicator", "indicatorsRotationSpeed");
  engine::Node* panel = node().parent();
  const auto* panelRect = panel ? panel->GetComponent<engine::RectTransform>() : nullptr;
  const auto* ownRect = GetComponent<engine::RectTransform>();
  if (panelRect && ownRect) {
    const engine::Rect outer = panelRect->rect();
    const engine::Rect own = ownRect->rect();
    // A panel 200 wide with an indicator 20 wide gives bounds of 110 and -110, so at the bound the
    // indicator lies just outside the panel.
    panelRightBound = outer.width / 2.0f + own.width / 2.0f;
    panelLeftBound = -panelRightBound;
    panelTopBound = outer.height / 2.0f + own.height / 2.0f;
    panelBottomBound = -panelTopBound;
  }
  // A speaker enabled earlier may already have set the target, and that one is kept.
  if (!speakersIndicatorTarget)
    if (auto* speaker = engine::SceneManager::FindObjectOfType<VR_SubtitlesSpeaker>())
      speakersIndicatorTarget = speaker->indicatorsTarget;
  if (!speakersIndicatorTarget) {
    isActive = false;
    SetImageEnabled(false);
  }
}

void VR_SpeechBubblesIndicator::FixedUpdate() {
  // Move dereferences the target, so the flag alone is not enough.
  if (!isActive || !speakersIndicatorTarget) return;
  const float step = engine::Time::fixedDeltaTime();
  Move(step);
  Rotate(step);
}

void VR_SpeechBubblesIndicator::Move(float step) {
  engine::Node& self = node();
  self.SetPosition(engine::MoveTowards(self.position(), speakersIndicatorTarget->position(), indicatorsMoveSpeed * step));
  float x = self.localPosition().x;
  float y = self.localPosition().y;
  const bool inside = x > panelLeftBound + indicatorsOffset && x < panelRightBound - indicatorsOffset &&
                      y > panelBottomBound + indicatorsOffset && y < panelTopBound - indicatorsOffset;
  if (inside) {
    if (x == 0.0f && y == 0.0f) {
      y = panelTopBound;  // the centre has no direction outwards: the top edge
    } else {
      // Scales the point along its ray from the centre until it meets the nearer edge. With bounds
      // 110 and 60, the point (50, 20) gives min(2.2, 3) and lands on (110, 44). A single zero
      // coordinate gives an infinite quotient that min discards; two would yield NaN, hence the
      // separate case for the centre.
      const float factor = std::min(std::fabs(panelRightBound / x), std::fabs(panelTopBound / y));
      x *= factor;
      y *= factor;
    }
  }
  x = std::clamp(x, panelLeftBound, panelRightBound);
  y = std::clamp(y, panelBottomBound, panelTopBound);
  self.SetLocalPosition(glm::mix(self.localPosition(), engine::Vector3{x, y, 0.0f}, engine::Clamp01(indicatorsMoveSpeed * step)));
}

void VR_SpeechBubblesIndicator::Rotate(float step) {
  engine::Node& self = node();
  const float t = indicatorsRotationSpeed * step;
  const engine::Vector3 at = self.localPosition();
  // Because the angle does not wrap, a z of 270 at the top edge turns back through 180 to reach 0.
  // In a corner the vertical and the horizontal blend both apply, one after the other.
  float z = engine::EulerAngles(self.localRotation()).z;
  // Straight interpolation of the angle, without wrapping.
  if (at.y > panelTopBound - SPEECH_EDGE_MARGIN)
    z = glm::mix(z, 0.0f, t);
  else if (at.y < panelBottomBound + SPEECH_EDGE_MARGIN)
    z = glm::mix(z, 180.0f, t);
  if (at.x > panelRightBound - SPEECH_EDGE_MARGIN)
    z = glm::mix(z, 270.0f, t);
  else if (at.x < panelLeftBound + SPEECH_EDGE_MARGIN)
    z = glm::mix(z, 90.0f, t);
  self.SetLocalRotation(engine::QuaternionEuler(engine::Vector3{0.0f, 0.0f, z}));
}

}  // namespace Roadmoor
